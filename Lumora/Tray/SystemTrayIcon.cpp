/*
 * Puts the platform's tray icon behind the TrayIcon interface by handing each call on to a
 * QSystemTrayIcon.
 */
#include "Lumora/Tray/SystemTrayIcon.h"

namespace Lumora {

// The QSystemTrayIcon is a child of this object, so Qt deletes it along with it. Its activations
// are passed on signal to signal.
SystemTrayIcon::SystemTrayIcon(QObject *parent) : TrayIcon(parent), m_trayIcon(new QSystemTrayIcon(this))
{
    m_trayIcon->setObjectName(QStringLiteral("statusBarTrayIcon"));
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
}

void SystemTrayIcon::setIcon(const QIcon &icon)
{
    m_trayIcon->setIcon(icon);
}

void SystemTrayIcon::setToolTip(const QString &toolTip)
{
    m_trayIcon->setToolTip(toolTip);
}

void SystemTrayIcon::setContextMenu(QMenu *menu)
{
    m_trayIcon->setContextMenu(menu);
}

void SystemTrayIcon::show()
{
    m_trayIcon->show();
}

bool SystemTrayIcon::isSystemTrayAvailable() const
{
    return systemTrayAvailable();
}

bool SystemTrayIcon::systemTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace Lumora
