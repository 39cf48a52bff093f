#pragma once

#include <QPointer>

class QWidget;
class QWindow;

namespace Quorvantix {

// The window a sign-in belongs to: it is brought back to the front when the browser hands the
// callback over. Either pointer may be null, or become null when its window goes away.
class PresentationContext {
public:
    explicit PresentationContext(QWidget *anchor);
    explicit PresentationContext(QWindow *anchor);
    PresentationContext(std::nullptr_t) = delete;

    QWidget *widget() const;
    QWindow *window() const;

    // Raises and activates the anchor, if it still exists. GUI thread only.
    void raiseAnchor() const;

private:
    QPointer<QWidget> m_widget;
    QPointer<QWindow> m_window;
};

} // namespace Quorvantix
