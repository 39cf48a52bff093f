#include "LumoraCoreUI/Widgets/Navigation/SplitView/TrackingSeparatorToolbarItem.h"

#include <QEvent>
#include <QSplitter>
#include <QSplitterHandle>

namespace Lumora {

TrackingSeparatorToolbarItem::TrackingSeparatorToolbarItem(const QString &identifier, QSplitter *splitView,
                                                           int dividerIndex, QObject *parent)
    : QWidgetAction(parent), m_splitView(splitView), m_dividerIndex(dividerIndex)
{
    setObjectName(identifier);
    auto *spacer = new QWidget;
    spacer->setObjectName(identifier);
    spacer->setFixedWidth(0);
    spacer->installEventFilter(this);
    m_spacer = spacer;
    setDefaultWidget(spacer);
    if (splitView) {
        connect(splitView, &QSplitter::splitterMoved, this, &TrackingSeparatorToolbarItem::track);
        splitView->installEventFilter(this);
        watchHandle();
    }
}

QSplitter *TrackingSeparatorToolbarItem::splitView() const
{
    return m_splitView;
}

QSplitterHandle *TrackingSeparatorToolbarItem::handle() const
{
    // Qt's handle 0 stands before the first pane and is never shown: divider n is handle n + 1.
    return m_splitView ? m_splitView->handle(m_dividerIndex + 1) : nullptr;
}

void TrackingSeparatorToolbarItem::watchHandle()
{
    QSplitterHandle *current = handle();
    if (current == m_handle)
        return;
    if (m_handle)
        m_handle->removeEventFilter(this);
    m_handle = current;
    if (m_handle)
        m_handle->installEventFilter(this);
}

bool TrackingSeparatorToolbarItem::eventFilter(QObject *watched, QEvent *event)
{
    // The split view lays its panes out after its own resize event: the handle's move is what
    // tells where the divider went. A pane added later brings the handle to watch.
    if (watched == m_splitView && event->type() == QEvent::ChildAdded)
        watchHandle();
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Show;
    if ((watched == m_handle || watched == m_spacer) && moved)
        track();
    return QWidgetAction::eventFilter(watched, event);
}

void TrackingSeparatorToolbarItem::track()
{
    if (!m_spacer || !m_splitView)
        return;
    watchHandle();
    if (!m_handle)
        return;
    // Both sit in the same window; their screen positions compare without a common parent.
    const int dividerX = m_handle->mapToGlobal(QPoint(0, 0)).x();
    const int spacerX = m_spacer->mapToGlobal(QPoint(0, 0)).x();
    m_spacer->setFixedWidth(std::max(0, dividerX - spacerX));
}

} // namespace Lumora
