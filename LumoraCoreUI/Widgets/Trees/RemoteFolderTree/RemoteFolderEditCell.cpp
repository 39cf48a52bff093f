#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderEditCell.h"

#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "LumoraCoreUI/Widgets/Progress/SpinnerPainter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace Lumora {

namespace {
constexpr int kProgressSpacing = 8;
}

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
        if (text().trimmed().isEmpty())
            cancel();
        else
            commit();
    }
}

void RemoteFolderEditCell::commit()
{
    if (std::exchange(m_finished, true))
        return;
    // Committing may remove the row, and this field with it, before it returns.
    const QPointer<RemoteFolderEditCell> self(this);
    const QString name = text();
    if (m_onCommit)
        m_onCommit(name);
    if (!self || name.trimmed().isEmpty())
        return;
    m_creating = true;
    setReadOnly(true);
    setTextMargins(0, 0, Spinner::kSmall + kProgressSpacing, 0);
    update();
}

QRect RemoteFolderEditCell::progressRect() const
{
    return {width() - Spinner::kSmall - kProgressSpacing / 2, (height() - Spinner::kSmall) / 2, Spinner::kSmall,
            Spinner::kSmall};
}

void RemoteFolderEditCell::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_creating)
        return;
    QPainter painter(this);
    paintSpinner(painter, progressRect(), 0.0, palette().color(QPalette::Text));
}

void RemoteFolderEditCell::cancel()
{
    if (std::exchange(m_finished, true))
        return;
    if (m_onCancel)
        m_onCancel();
}

} // namespace Lumora
