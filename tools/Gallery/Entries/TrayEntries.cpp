/*
 * Lays out the tray icon states in one grid, a column for each state, with its icon at three sizes
 * and a caption below.
 */
#include "Lumora/Tray/MonochromeTrayIcon.h"
#include "LumoraCoreUI/DisplayValues/Synchro/TrayIconState.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace Gallery {

namespace {

// The four panel icons side by side, at the two sizes panels ask for, drawn for the panel of
// the picture's appearance.
QWidget *trayIconSheet(WidgetDemoServices &services)
{
    auto *sheet = new QWidget;
    auto *grid = new QGridLayout(sheet);
    const struct {
        Lumora::TrayIconState state;
        const char *name;
    } states[] = {
        {Lumora::TrayIconState::neutral, "neutral"},
        {Lumora::TrayIconState::syncing, "syncing"},
        {Lumora::TrayIconState::paused, "paused"},
        {Lumora::TrayIconState::error, "error"},
    };
    int column = 0;
    for (const auto &entry : states) {
        // The icon is rendered once for each state from the appearance of the picture, and its
        // three pixmaps are taken from that.
        const QIcon icon = Lumora::MonochromeTrayIcon::render(entry.state.icon(), services.appearance.appearance());
        int row = 0;
        for (int side : {16, 22, 32}) {
            auto *picture = new QLabel(sheet);
            picture->setPixmap(icon.pixmap(QSize(side, side)));
            picture->setAlignment(Qt::AlignCenter);
            grid->addWidget(picture, row++, column);
        }
        auto *caption = new QLabel(QString::fromLatin1(entry.name), sheet);
        caption->setAlignment(Qt::AlignCenter);
        // The inner loop has filled rows 0 to 2, so row is 3 here and the caption goes under the
        // largest icon; column moves on only now, after the whole column is placed.
        grid->addWidget(caption, row, column++);
    }
    return sheet;
}

} // namespace

void addTrayEntries(GalleryRegistry &registry)
{
    registry.add({QStringLiteral("tray-icons"), QStringLiteral("all"), QSize(320, 160), trayIconSheet});
}

} // namespace Gallery
