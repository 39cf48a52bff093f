/*
 * Keeps a fixed-width dialog exactly as tall as its content, capped at the screen's available
 * height. Fitting happens before the window is first shown and again on each layout request, so a
 * change inside the content reaches the window without the content knowing about it.
 */
#include "Lumora/UI/UpdateDialog/UpdateDialogWindowController.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace Lumora {

UpdateDialogWindowController::UpdateDialogWindowController(QWidget *content, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("updateDialog"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
    setFixedWidth(width);
}

void UpdateDialogWindowController::present()
{
    // Fit first: centring uses the frame's size, so a later resize would leave the window off
    // centre.
    fitToContent();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
}

bool UpdateDialogWindowController::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The layout only ever grows a window to its minimum; a change of content sizes it again,
    // so that it also shrinks when the notes collapse.
    if (event->type() == QEvent::LayoutRequest)
        fitToContent();
    return handled;
}

void UpdateDialogWindowController::fitToContent()
{
    // Settles pending layout changes, so the size hint below counts widgets just added or removed.
    if (layout())
        layout()->activate();
    int height = sizeHint().height();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen)
        height = std::min(height, screen->availableGeometry().height());
    resize(width, height);
}

} // namespace Lumora
