#pragma once

#include "Lumora/Tray/TrayIcon.h"

#include <QList>
#include <QMenu>
#include <QPointer>

namespace LumoraTest {

// A panel icon that records what it is given: each icon and tooltip set, in order.
class RecordingTrayIcon final : public Lumora::TrayIcon {
public:
    void setIcon(const QIcon &icon) override { icons.append(icon); }
    void setToolTip(const QString &toolTip) override { toolTips.append(toolTip); }
    void setContextMenu(QMenu *menu) override { contextMenu = menu; }
    void show() override { ++showCount; }
    bool isSystemTrayAvailable() const override { return available; }

    QList<QIcon> icons;
    QStringList toolTips;
    QPointer<QMenu> contextMenu;
    int showCount = 0;
    bool available = true;
};

} // namespace LumoraTest
