#include "Lumora/Dock/DockIconManager.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Lumora {

namespace {

QWidget *widgetOfWindow(const QWindow *window)
{
    if (!window)
        return nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

// The window to bring forward: the focused one when it counts, else the first one shown.
QWidget *windowToActivate()
{
    QWidget *active = QApplication::activeWindow();
    if (active && DockIconManager::isUserFacing(*active))
        return active;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && DockIconManager::isUserFacing(*widget))
            return widget;
    return nullptr;
}

} // namespace

DockIconManager::DockIconManager(ActivationPolicy &policy, QObject *parent) : QObject(parent), m_policy(policy)
{
}

bool DockIconManager::isUserFacing(const QWidget &window)
{
    if (!window.isWindow())
        return false;
    const Qt::WindowType type = window.windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    if (window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return false;
    return !window.testAttribute(Qt::WA_ShowWithoutActivating);
}

void DockIconManager::observeWindows()
{
    if (m_observing)
        return;
    m_observing = true;
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &DockIconManager::onFocusWindowChanged);
    // Qt announces no window's closing application-wide; every window's Close event passes an
    // application filter, which looks at its type only and lets it through.
    qApp->installEventFilter(this);
}

void DockIconManager::showDockIconAndActivate()
{
    const bool changed = m_policy.current() != ActivationPolicy::Kind::regular;
    if (changed)
        m_policy.set(ActivationPolicy::Kind::regular);
    activate();
    // A policy change settles only after this turn, so the first activation may be lost.
    if (changed)
        QTimer::singleShot(0, this, [this] { activate(); });
}

bool DockIconManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        // Checked one turn later: by then the closing window no longer counts as visible.
        QTimer::singleShot(0, this, [this] { hideDockIconIfNoWindowRemains(); });
    }
    return QObject::eventFilter(watched, event);
}

void DockIconManager::onFocusWindowChanged(QWindow *window)
{
    QWidget *widget = widgetOfWindow(window);
    // Focus changes arrive queued: one for a window that has closed since must not bring the
    // dock icon back.
    if (!widget || !widget->isVisible() || !isUserFacing(*widget))
        return;
    if (m_policy.current() != ActivationPolicy::Kind::regular)
        showDockIconAndActivate();
}

void DockIconManager::hideDockIconIfNoWindowRemains()
{
    if (m_policy.current() != ActivationPolicy::Kind::regular)
        return;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if ((widget->isVisible() || widget->isMinimized()) && isUserFacing(*widget))
            return;
    m_policy.set(ActivationPolicy::Kind::accessory);
}

void DockIconManager::activate()
{
    if (QWidget *window = windowToActivate()) {
        window->raise();
        window->activateWindow();
    }
}

} // namespace Lumora
