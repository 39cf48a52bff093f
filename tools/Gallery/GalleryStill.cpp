/*
 * Takes still pictures of live widgets and keeps the facts about them in step with the pixels. A
 * widget is shown, pending events are run, and the grab and its facts are taken from the same
 * state. An alert is then painted over both, and the result is a label that carries the pixmap and
 * the facts.
 */
#include "tools/Gallery/GalleryStill.h"

#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"
#include "Platform/Async/VirtualClock.h"
#include "tools/Gallery/PictureFacts.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace Gallery {

QWidget *galleryStill(QWidget &shown, QSize size)
{
    return galleryStill(shown, size, nullptr);
}

void drawOver(QPixmap &still, PictureFacts &facts, QWidget *window)
{
    // A window not shown yet may not have its content's size, and the grab takes whatever size it
    // has.
    if (!window->isVisible())
        window->adjustSize();
    const QPixmap over = window->grab();
    const QSize size = still.deviceIndependentSize().toSize();
    // Over an 800 by 600 still, a 300 by 200 window lands at (250, 200).
    const QRect frame(QPoint((size.width() - over.width()) / 2, (size.height() - over.height()) / 2), over.size());
    QPainter painter(&still);
    // A window of its own draws its background in the window system, not in the grab.
    painter.fillRect(frame, window->palette().color(QPalette::Window));
    painter.drawPixmap(frame.topLeft(), over);
    painter.setPen(window->palette().color(QPalette::Mid));
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, hence the
    // adjustment.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    // What the window covers is not seen.
    PictureFacts shown;
    // A rectangle that is covered only in part is dropped as well.
    const auto uncovered = [&frame](const QRect &rect) { return !rect.intersects(frame); };
    std::copy_if(facts.icons.cbegin(), facts.icons.cend(), std::back_inserter(shown.icons), uncovered);
    std::copy_if(facts.boundaries.cbegin(), facts.boundaries.cend(), std::back_inserter(shown.boundaries), uncovered);
    std::copy_if(facts.cards.cbegin(), facts.cards.cend(), std::back_inserter(shown.cards), uncovered);
    std::copy_if(facts.buttons.cbegin(), facts.buttons.cend(), std::back_inserter(shown.buttons), uncovered);
    for (const TextArea &text : facts.texts) {
        if (uncovered(text.rect))
            shown.texts << text;
    }
    for (const CutText &text : facts.cut) {
        if (uncovered(text.rect))
            shown.cut << text;
    }
    // The window's facts are in its own coordinates; the offset moves them to where it was drawn.
    shown.append(factsUnder(window), frame.topLeft());
    facts = shown;
}

QWidget *galleryStill(QWidget &shown, QSize size, QWidget *alert)
{
    shown.resize(size);
    shown.show();
    Platform::VirtualClock::drainEvents();
    QPixmap still = shown.grab();
    PictureFacts facts = factsUnder(&shown);
    if (alert)
        drawOver(still, facts, alert);
    shown.hide();
    // It has no parent, so the caller takes ownership.
    auto *picture = new QLabel;
    picture->setPixmap(still);
    setReportedFacts(picture, facts);
    return picture;
}

QWidget *sheetStill(QDialog &sheet, QWidget *alert)
{
    sheet.show();
    Platform::VirtualClock::drainEvents();
    // Fitting comes after the first drain, when the loaded content is in, and the second drain
    // settles the new layout before the size is read.
    Lumora::SheetHost::fit(&sheet);
    Platform::VirtualClock::drainEvents();
    return galleryStill(sheet, sheet.size(), alert);
}

} // namespace Gallery
