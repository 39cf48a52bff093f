#pragma once

#include "Lumora/Dock/ActivationPolicy.h"

#include <QObject>

class QWidget;
class QWindow;

namespace Lumora {

// Makes the application a windowed one while a window the user works with is open, and a
// tray-only one again once the last such window has closed.
class DockIconManager final : public QObject {
    Q_OBJECT

public:
    explicit DockIconManager(ActivationPolicy &policy, QObject *parent = nullptr);

    // A top-level window or dialog that takes focus; tool windows, popups and windows shown
    // without activation never count.
    static bool isUserFacing(const QWidget &window);

    // Starts following focus changes and window closes; called once after construction.
    void observeWindows();
    // Makes the application windowed, if needed, and brings its window to the front.
    void showDockIconAndActivate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onFocusWindowChanged(QWindow *window);
    void hideDockIconIfNoWindowRemains();
    void activate();

    ActivationPolicy &m_policy;
    bool m_observing = false;
};

} // namespace Lumora
