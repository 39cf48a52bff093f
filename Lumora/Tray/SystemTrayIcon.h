#pragma once

#include "Lumora/Tray/TrayIcon.h"

#include <QSystemTrayIcon>

namespace Lumora {

// The panel icon on the desktop's tray (StatusNotifierItem where the desktop has one).
class SystemTrayIcon final : public TrayIcon {
    Q_OBJECT

public:
    explicit SystemTrayIcon(QObject *parent = nullptr);

    void setIcon(const QIcon &icon) override;
    void setToolTip(const QString &toolTip) override;
    void setContextMenu(QMenu *menu) override;
    void show() override;
    bool isSystemTrayAvailable() const override;

    // Asked before any manager exists, to choose between the tray and the main window.
    static bool systemTrayAvailable();

private:
    QSystemTrayIcon *m_trayIcon;
};

} // namespace Lumora
