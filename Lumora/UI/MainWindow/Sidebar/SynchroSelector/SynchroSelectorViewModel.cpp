/*
 * Holds the selector's items and current id between the owner and the views. Data comes in through
 * update() and setSelectedSynchroId(), which signal only changes that matter to a view; a pick
 * goes out through the callback and leaves the current id as it was.
 */
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorViewModel.h"

#include <algorithm>

namespace Lumora {

SynchroSelectorViewModel::SynchroSelectorViewModel(QObject *parent) : QObject(parent)
{
}

// The id is not checked against the items, so it may be set before they arrive.
void SynchroSelectorViewModel::setSelectedSynchroId(std::optional<qint64> synchroId)
{
    if (synchroId == m_selectedSynchroId)
        return;
    m_selectedSynchroId = synchroId;
    Q_EMIT selectedSynchroIdChanged();
}

// With items 4 and 9, a current id of 7 gives item 4. The result is a copy, so a later update()
// does not affect it.
std::optional<SynchroSelectorItem> SynchroSelectorViewModel::selectedItem() const
{
    if (m_items.isEmpty())
        return std::nullopt;
    if (m_selectedSynchroId) {
        const auto match = std::find_if(m_items.cbegin(), m_items.cend(), [this](const SynchroSelectorItem &item) {
            return item.id() == *m_selectedSynchroId;
        });
        if (match != m_items.cend())
            return *match;
    }
    return m_items.first();
}

// Compares with the item actually shown, including the fallback to the first; false without items.
bool SynchroSelectorViewModel::hasOtherSynchroWithError() const
{
    const std::optional<SynchroSelectorItem> selected = selectedItem();
    return selected && std::any_of(m_items.cbegin(), m_items.cend(), [&selected](const SynchroSelectorItem &item) {
               return item.id() != selected->id() && item.notification;
           });
}

void SynchroSelectorViewModel::update(const QList<UISynchroInfo> &infos)
{
    QList<SynchroSelectorItem> items = selectorItems(infos);
    // A busy engine republishes several times a second, mostly progress no label shows: the
    // views are rebuilt only for what they show, and a pick reads the newest item (select).
    const bool showsSame =
        std::equal(items.cbegin(), items.cend(), m_items.cbegin(), m_items.cend(),
                   [](const SynchroSelectorItem &a, const SynchroSelectorItem &b) { return a.showsSameAs(b); });
    // Stored even when nothing visible changed, and before the signal, so listeners read the new
    // items.
    m_items = std::move(items);
    if (!showsSame)
        Q_EMIT itemsChanged();
}

void SynchroSelectorViewModel::select(const UISynchro &synchro)
{
    if (!m_onSelect)
        return;
    const auto newest = std::find_if(m_items.cbegin(), m_items.cend(),
                                     [&synchro](const SynchroSelectorItem &item) { return item.id() == synchro.id(); });
    // An item that has left the list meanwhile is still reported, as the caller passed it.
    m_onSelect(newest != m_items.cend() ? newest->synchro : synchro);
}

} // namespace Lumora
