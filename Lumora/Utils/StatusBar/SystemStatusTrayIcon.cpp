/*
 * Implements StatusTrayIcon on Qt's QSystemTrayIcon, handing each setter and show() straight to it
 * and passing its activated signal on as the base class's own.
 */
#include "Lumora/Utils/StatusBar/SystemStatusTrayIcon.h"

namespace Lumora {

// The tray icon is a child of this object, so Qt deletes it along with its owner.
SystemStatusTrayIcon::SystemStatusTrayIcon(QObject *parent)
    : StatusTrayIcon(parent), m_trayIcon(new QSystemTrayIcon(this))
{
    m_trayIcon->setObjectName(QStringLiteral("statusBarTrayIcon"));
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &StatusTrayIcon::activated);
}

void SystemStatusTrayIcon::setIcon(const QIcon &icon)
{
    m_trayIcon->setIcon(icon);
}

void SystemStatusTrayIcon::setToolTip(const QString &toolTip)
{
    m_trayIcon->setToolTip(toolTip);
}

void SystemStatusTrayIcon::setContextMenu(QMenu *menu)
{
    m_trayIcon->setContextMenu(menu);
}

void SystemStatusTrayIcon::show()
{
    m_trayIcon->show();
}

bool SystemStatusTrayIcon::isSystemTrayAvailable() const
{
    return systemTrayAvailable();
}

bool SystemStatusTrayIcon::systemTrayAvailable()
{
    // Asked afresh at each call, because a tray can appear or go away while the application runs.
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace Lumora
