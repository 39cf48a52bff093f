/*
 * Keeps the sidebar's selected row and the preferences router's tab in step. Router paths come in
 * through load() or willAppear() and become a row request; selections come in through
 * selectionDidChange() and become a tab change. A flag and a comparison with the stored row stop
 * either direction from echoing back into the other.
 */
#include "Lumora/UI/PreferencesWindow/PreferencesSidebarModel.h"

#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QPointer>

namespace Lumora {

PreferencesSidebarModel::PreferencesSidebarModel(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_router(container.resolve<ViewRouter<PreferencesViewTab>>()),
      m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(*m_lookup),
      m_sidebarItems(m_texts), m_items{m_sidebarItems.general(), m_sidebarItems.accounts(), m_sidebarItems.advanced()}
{
    QList<SidebarRow> rows;
    // One row is added per item, in order, so a row number is also an index into m_items; rowOf()
    // and selectionDidChange() depend on this. An item without a tab still gets a row, with an
    // empty name.
    for (const SidebarItem &item : m_items) {
        const std::optional<PreferencesViewTab> tab = m_sidebarItems.preferencesViewTab(item);
        rows.append({item, true, false, tab ? rowName(*tab) : QString()});
    }
    m_rows.setRows(std::move(rows));
}

PreferencesSidebarModel::~PreferencesSidebarModel() = default;

QString PreferencesSidebarModel::rowName(PreferencesViewTab tab)
{
    // Stays empty for a value that matches no case, which leaves the bare prefix as the row's
    // name.
    const char *name = "";
    switch (tab) {
    case PreferencesViewTab::general:
        name = "general";
        break;
    case PreferencesViewTab::accounts:
        name = "accounts";
        break;
    case PreferencesViewTab::advanced:
        name = "advanced";
        break;
    }
    return QStringLiteral("SidebarTableCellView_") + QLatin1String(name);
}

void PreferencesSidebarModel::load()
{
    // A second call would otherwise replace the running subscription.
    if (m_pathSubscription.isActive())
        return;
    // The callback checks this guarded pointer, which turns null when the model is destroyed, so a
    // late path does not reach a dead object.
    const QPointer<PreferencesSidebarModel> self(this);
    m_pathSubscription =
        m_router->currentPathPublisher().receiveOnMain().sink([self](const Path<PreferencesViewTab> &path) {
            if (self)
                self->updateSelectionIfNecessary(path);
        });
}

void PreferencesSidebarModel::willAppear()
{
    // Reads the current path directly, so the selection is right even if load() has not delivered
    // one.
    updateSelectionIfNecessary(m_router->currentPath());
}

std::optional<int> PreferencesSidebarModel::rowOf(PreferencesViewTab tab) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        // An item without a tab compares unequal to every tab and is passed over.
        if (m_sidebarItems.preferencesViewTab(m_items.at(row)) == tab)
            return row;
    }
    return std::nullopt;
}

void PreferencesSidebarModel::updateSelectionIfNecessary(const Path<PreferencesViewTab> &path)
{
    // A tab with no row leaves the old selection in place.
    const std::optional<int> row = rowOf(path.mainTab);
    if (!row || row == m_selectedRow)
        return;
    // Must be set before the signal, because the view may answer within it. From row 0, a path at
    // row 2 requests row 2; the answer stores 2 and stops at the flag, leaving the router alone.
    m_followingRouter = true;
    Q_EMIT selectedRowRequested(*row);
    // A model without a view still follows.
    if (m_selectedRow != row)
        selectionDidChange(row);
    m_followingRouter = false;
}

void PreferencesSidebarModel::selectionDidChange(std::optional<int> row)
{
    // With three items, -1 and 3 both count as no selection.
    if (row && (*row < 0 || *row >= m_items.size()))
        row = std::nullopt;
    if (row == m_selectedRow)
        return;
    // Stored before the router is told, so a path it publishes in response finds the row already
    // selected and goes no further.
    m_selectedRow = row;
    if (!row || m_followingRouter)
        return;
    if (const std::optional<PreferencesViewTab> tab = m_sidebarItems.preferencesViewTab(m_items.at(*row)))
        m_router->setCurrentTabIfNecessary(*tab);
}

} // namespace Lumora
