/*
 * Remembers one window, given as a widget or as a QWindow, and brings it to the front on request;
 * the constructor used decides which of the two branches can act.
 */
#include "QuorvantixLogin/PresentationContext.h"

#include "Platform/Async/ThreadAffinity.h"

#include <QWidget>
#include <QWindow>

namespace Quorvantix {

PresentationContext::PresentationContext(QWidget *anchor) : m_widget(anchor)
{
}

PresentationContext::PresentationContext(QWindow *anchor) : m_window(anchor)
{
}

QWidget *PresentationContext::widget() const
{
    return m_widget;
}

QWindow *PresentationContext::window() const
{
    return m_window;
}

void PresentationContext::raiseAnchor() const
{
    Platform::assertGuiThread();
    if (m_widget) {
        // The anchor may be a child widget, and stacking and activation belong to its top-level
        // window.
        QWidget *top = m_widget->window();
        if (top->isMinimized())
            top->showNormal();
        top->raise();
        top->activateWindow();
    }
    if (m_window) {
        if (m_window->visibility() == QWindow::Minimized)
            m_window->showNormal();
        m_window->raise();
        m_window->requestActivate();
    }
}

} // namespace Quorvantix
