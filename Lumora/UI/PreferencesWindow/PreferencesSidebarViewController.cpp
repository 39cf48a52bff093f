/*
 * Shows the rows of a sidebar model in an outline view and keeps the selection of the two in step.
 * The model asks for a row and the view selects it; a selection made in the view goes back to the
 * model as a row number, or as none. Both connections stand before the model loads, so a row it
 * asks for while loading is not missed.
 */
#include "Lumora/UI/PreferencesWindow/PreferencesSidebarViewController.h"

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineView.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarCellLayout.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarTableCellView.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace Lumora {

PreferencesSidebarViewController::PreferencesSidebarViewController(QuorvantixDI::SimpleResolvable &container,
                                                                   QWidget *parent)
    : BaseViewController(parent), m_model(container), m_outlineView(new ClickableOutlineView)
{
    setObjectName(QStringLiteral("PreferencesSidebarViewController"));
    m_outlineView->setObjectName(QStringLiteral("outlineView"));
    m_outlineView->setModel(&m_model.rows());
    m_outlineView->setItemDelegate(new SidebarTableCellView(container.resolve<AppearanceProviding>(), m_outlineView));
    // Tab moves on to the page rather than through the rows.
    m_outlineView->setTabKeyNavigation(false);

    // The column is the sidebar's background, as the main window's; the rows sit inset on it.
    m_outlineView->setAutoFillBackground(false);
    m_outlineView->viewport()->setAutoFillBackground(false);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(SidebarCellLayout::rowsInset, AppPadding::padding12, SidebarCellLayout::rowsInset,
                               AppPadding::padding12);
    layout->setSpacing(0);
    layout->addWidget(m_outlineView);

    connect(&m_model, &PreferencesSidebarModel::selectedRowRequested, this,
            &PreferencesSidebarViewController::showSelectedRow);
    // Has to come after setModel, which gives the view a new selection model; calling setModel
    // again would leave this connection on the old one. The third row reaches the model as 2, an
    // empty selection as nullopt. A row selected by showSelectedRow comes back through here as
    // well.
    connect(m_outlineView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = m_outlineView->selectionModel()->selectedRows();
        m_model.selectionDidChange(selected.isEmpty() ? std::nullopt : std::optional<int>(selected.first().row()));
    });
    m_model.load();
}

void PreferencesSidebarViewController::showSelectedRow(int row)
{
    // The current row moves too, so the arrow keys go on from the row shown.
    m_outlineView->selectionModel()->setCurrentIndex(m_model.rows().index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void PreferencesSidebarViewController::showEvent(QShowEvent *event)
{
    BaseViewController::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // does not count as a new appearance.
    if (!event->spontaneous())
        m_model.willAppear();
}

} // namespace Lumora
