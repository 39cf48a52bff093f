/*
 * Measures and draws a search result row straight onto a given painter, keeping no state between
 * calls. paint() lays out from the outside in: the plate, the icon at the left, the arrow at the
 * right if there is one, then two text lines in the width that remains. Both helpers choose
 * between real content and its redacted placeholder, so the geometry is the same either way.
 */
#include "Lumora/UI/MainWindow/Search/SearchResultRowPainter.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraResources/Assets/SystemSymbols.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace Lumora {

namespace {

void drawSymbol(QPainter &painter, const QRect &rect, const QIcon &icon, const QColor &color, bool redacted,
                Appearance appearance)
{
    if (redacted) {
        RedactedPlaceholder::paintImage(painter, rect, icon, appearance);
        return;
    }
    // The pixmap is made for the device's pixel ratio so that it stays sharp on dense screens; a
    // painter without a device counts as 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(rect.topLeft(), tintedPixmap(icon, rect.size(), color, ratio));
}

void drawLine(QPainter &painter, const QRect &rect, const QFont &font, const QString &text, ColorToken token,
              bool redacted, Appearance appearance)
{
    if (redacted) {
        RedactedPlaceholder::paintText(painter, rect, font, text, Qt::AlignLeft | Qt::AlignVCenter, false, appearance);
        return;
    }
    // The font must be set before the text is elided, because painter.fontMetrics() measures with
    // the current font. Eliding in the middle keeps both ends: a name's extension, or the size
    // that closes the subtitle.
    painter.setFont(font);
    painter.setPen(asColor(token).resolved(appearance));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideMiddle, rect.width()));
}

} // namespace

QSize SearchResultRowPainter::sizeHint()
{
    // paint() takes its line heights from the same two fonts, so a row of this height holds both
    // lines exactly between the paddings.
    const int lines =
        QFontMetrics(Font::Tokens::title3()).height() + QFontMetrics(Font::Tokens::subheadline()).height();
    return {360, lines + 2 * padding};
}

void SearchResultRowPainter::paint(QPainter &painter, const QRect &rect, const Row &row, Appearance appearance)
{
    // The caller may use the painter for further rows, so the hints, font and pen changed here are
    // undone by restore() at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (row.highlighted && !row.redacted) {
        QPainterPath plate;
        plate.addRoundedRect(QRectF(rect), cornerRadius, cornerRadius);
        // A step above the page, which is the secondary surface.
        painter.fillPath(plate, asColor(ColorToken::surfaceTertiary).resolved(appearance));
    }
    const QRect inner = rect.adjusted(padding, padding, -padding, -padding);
    QRect icon(inner.left(), 0, iconSize, iconSize);
    // QRect::center() rounds down for an even height, hence the + 1. With an inner area from 8 to
    // 47 the centre is 27 and the icon starts at 20, leaving 12 above and 12 below.
    icon.moveTop(inner.center().y() - iconSize / 2 + 1);
    const FileTypeRepresentation type = row.file.fileTypeRepresentation();
    drawSymbol(painter, icon, type.icon().image(), type.color().color().resolved(appearance), row.redacted, appearance);

    // The last column the text may use, inclusive as QRect counts. For a row 360 wide at x 0, the
    // inner area spans 8 to 351; an arrow then starts at 336 and moves this to 328.
    int right = inner.right();
    if (row.content.showsBrowserArrow) {
        QRect arrow(inner.right() - iconSize + 1, icon.top(), iconSize, iconSize);
        drawSymbol(painter, arrow, SystemSymbols::image(SystemSymbols::arrowUpForwardSquare),
                   asColor(ColorToken::textSecondary).resolved(appearance), row.redacted, appearance);
        right = arrow.left() - spacing;
    }
    // In that same row the icon ends at 23 and the text starts at 32, so it gets 297 with an arrow
    // and 320 without.
    const int left = icon.right() + 1 + spacing;
    const QFont nameFont = Font::Tokens::title3();
    const QFont subtitleFont = Font::Tokens::subheadline();
    const int nameHeight = QFontMetrics(nameFont).height();
    const int subtitleHeight = QFontMetrics(subtitleFont).height();
    const int top = inner.center().y() - (nameHeight + subtitleHeight) / 2 + 1;
    // A row too narrow for its icons would give a negative width; it becomes 0 instead.
    const int width = qMax(0, right - left + 1);
    drawLine(painter, QRect(left, top, width, nameHeight), nameFont, row.file.name, ColorToken::textPrimary,
             row.redacted, appearance);
    drawLine(painter, QRect(left, top + nameHeight, width, subtitleHeight), subtitleFont, row.content.subtitle,
             ColorToken::textSecondary, row.redacted, appearance);
    painter.restore();
}

} // namespace Lumora
