/*
 * Lays out the sidebar column and ties its row list to the model in both directions. The model's
 * request selects a row in the list, and the list's selection change goes back to the model as the
 * answer. A mouse click or an activating key on the action row goes to didClick(). The constructor
 * must make its connections before it calls load(), and a show started by the application asks the
 * model to select the router's tab again.
 */
#include "Lumora/UI/MainWindow/Sidebar/MainSidebarViewController.h"

#include "Lumora/UI/MainWindow/Sidebar/SidebarHeaderView.h"
#include "Lumora/UI/MainWindow/Sidebar/SidebarNotificationView.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorView.h"
#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineView.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarItemRole.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarTableCellView.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Lumora {

MainSidebarViewController::MainSidebarViewController(MainSidebarModel::Selection selection,
                                                     QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : BaseViewController(parent), m_model(std::move(selection), container), m_outlineView(new ClickableOutlineView),
      m_notificationView(nullptr)
{
    setObjectName(QStringLiteral("MainSidebarViewController"));
    const std::shared_ptr<AppearanceProviding> appearance = container.resolve<AppearanceProviding>();

    auto *header = new SidebarHeaderView;
    auto *selector = new SynchroSelectorView(m_model.selector(), m_model.texts(), nullptr);
    m_outlineView->setObjectName(QStringLiteral("outlineView"));
    m_outlineView->setModel(&m_model.rows());
    // The view does not own its delegate, so the delegate gets the view as its parent and is
    // deleted with it.
    m_outlineView->setItemDelegate(new SidebarTableCellView(appearance, m_outlineView));
    m_outlineView->setClickDelegate(this);
    // The rows stand on the sidebar's own background.
    m_outlineView->setAutoFillBackground(false);
    m_outlineView->viewport()->setAutoFillBackground(false);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    m_outlineView->installEventFilter(this);
    m_notificationView = new SidebarNotificationView(*appearance);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(0);
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(kInset, 0, kInset, 0);
    headerRow->addWidget(header);
    layout->addLayout(headerRow);
    layout->addSpacing(24);
    auto *selectorRow = new QHBoxLayout;
    selectorRow->setContentsMargins(kInset, 0, kInset, 0);
    selectorRow->addWidget(selector);
    layout->addLayout(selectorRow);
    layout->addSpacing(16);
    // The rows, and so their selection, inset from the sidebar's edges.
    auto *rowsRow = new QHBoxLayout;
    rowsRow->setContentsMargins(kRowsInset, 0, kRowsInset, 0);
    rowsRow->addWidget(m_outlineView);
    // The stretch of 1 gives the list the spare height and so keeps the notification at the
    // bottom.
    layout->addLayout(rowsRow, 1);
    layout->addSpacing(16);
    auto *notificationRow = new QHBoxLayout;
    notificationRow->setContentsMargins(kInset, 0, kInset, 0);
    notificationRow->addWidget(m_notificationView);
    layout->addLayout(notificationRow);

    connect(&m_model, &MainSidebarModel::selectedRowRequested, this, &MainSidebarViewController::showSelectedRow);
    connect(&m_model, &MainSidebarModel::notificationChanged, m_notificationView, &SidebarNotificationView::configure);
    // Connected after setModel(), which installs a new selection model; a connection made earlier
    // would stay on the old one.
    connect(m_outlineView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = m_outlineView->selectionModel()->selectedRows();
        m_model.selectionDidChange(selected.isEmpty() ? std::nullopt : std::optional<int>(selected.first().row()));
    });
    // Last, because a value delivered during load() would be lost if the signals were not yet
    // connected.
    m_model.load();
}

void MainSidebarViewController::paintEvent(QPaintEvent *event)
{
    BaseViewController::paintEvent(event);
    // A line parts the sidebar from the content.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // At a width of 240 the line runs at x 239, the last visible column.
    painter.drawLine(width() - 1, 0, width() - 1, height());
}

void MainSidebarViewController::showSelectedRow(std::optional<int> row)
{
    QItemSelectionModel *selection = m_outlineView->selectionModel();
    if (!row) {
        // This leaves the current index alone, so the keyboard keeps its place while no row is
        // selected.
        selection->clearSelection();
        return;
    }
    selection->setCurrentIndex(m_model.rows().index(*row, 0), QItemSelectionModel::ClearAndSelect);
}

// A click on a page row arrives here too; didClick() lets only the action row through.
void MainSidebarViewController::outlineViewDidClick(ClickableOutlineView &, const QModelIndex &item)
{
    m_model.didClick(item.row());
}

void MainSidebarViewController::showEvent(QShowEvent *event)
{
    BaseViewController::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // leaves the selection alone.
    if (!event->spontaneous())
        m_model.willAppear();
}

// Returning true keeps the list from handling the same key again; other keys, and the activating
// keys on a page row, keep the list's own behaviour.
bool MainSidebarViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The keyboard reaches the action row like a click does.
    if (watched == m_outlineView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndex current = m_outlineView->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && current.isValid() &&
            current.data(SidebarItemRole::isClickable).toBool()) {
            m_model.didClick(current.row());
            return true;
        }
    }
    return BaseViewController::eventFilter(watched, event);
}

} // namespace Lumora
