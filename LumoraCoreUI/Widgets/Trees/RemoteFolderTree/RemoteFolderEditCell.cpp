/*
 * Turns key presses and focus changes into commit() or cancel(), which share one flag so that a
 * single callback runs over the life of the field.
 */
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderEditCell.h"

#include <QKeyEvent>

namespace Lumora {

RemoteFolderEditCell::RemoteFolderEditCell(std::function<void(const QString &)> onCommit,
                                           std::function<void()> onCancel, QWidget *parent)
    : QLineEdit(parent), m_onCommit(std::move(onCommit)), m_onCancel(std::move(onCancel))
{
    setObjectName(QStringLiteral("remoteFolderNameField"));
}

void RemoteFolderEditCell::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The base class does not see this key, so QLineEdit emits no returnPressed for it.
        commit();
        return;
    case Qt::Key_Escape:
        cancel();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void RemoteFolderEditCell::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A field hidden with its row (the level reloaded under it) has nothing to report.
    if (!isVisible())
        return;
    switch (event->reason()) {
    case Qt::PopupFocusReason:
        return;
    case Qt::ActiveWindowFocusReason:
        // The user went to another window: nothing was confirmed.
        cancel();
        return;
    default:
        // Trimming serves this test alone: a field of blanks cancels, while "  a" is committed
        // with its spaces.
        if (text().trimmed().isEmpty())
            cancel();
        else
            commit();
    }
}

void RemoteFolderEditCell::commit()
{
    // The flag is set before the callback runs, because the callback may hide or remove the field,
    // and the focus loss that follows must not report again.
    if (std::exchange(m_finished, true))
        return;
    if (m_onCommit)
        m_onCommit(text());
}

void RemoteFolderEditCell::cancel()
{
    if (std::exchange(m_finished, true))
        return;
    if (m_onCancel)
        m_onCancel();
}

} // namespace Lumora
