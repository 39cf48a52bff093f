#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

class QMenu;

namespace Lumora {

// The panel icon the status bar manager drives. Tests put a recording one in its place.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setIcon(const QIcon &icon) = 0;
    virtual void setToolTip(const QString &toolTip) = 0;
    // The menu stays owned by the caller.
    virtual void setContextMenu(QMenu *menu) = 0;
    virtual void show() = 0;
    // False on a desktop without a tray (the start-up then opens the main window instead).
    virtual bool isSystemTrayAvailable() const = 0;

Q_SIGNALS:
    void activated(QSystemTrayIcon::ActivationReason reason);
};

} // namespace Lumora
