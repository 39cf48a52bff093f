/*
 * Holds the selector's entries and current id and signals each replacement, even by an equal
 * value. A pick is handed to the callback and changes nothing here: the selection moves through
 * setSelectedSynchroId.
 */
#include "Lumora/UI/MainWindow/SynchroSelector/SynchroSelectorViewModel.h"

namespace Lumora {

SynchroSelectorViewModel::SynchroSelectorViewModel(QObject *parent) : QObject(parent)
{
}

void SynchroSelectorViewModel::setSelectedSynchroId(std::optional<qint64> synchroId)
{
    m_selectedSynchroId = synchroId;
    Q_EMIT selectedSynchroIdChanged();
}

void SynchroSelectorViewModel::update(const QList<UISynchroInfo> &infos)
{
    QList<SynchroSelectorItem> items;
    items.reserve(infos.size());
    for (const UISynchroInfo &info : infos)
        items.append({info.context.synchro, info.context.drive.name});
    m_items = std::move(items);
    Q_EMIT itemsChanged();
}

void SynchroSelectorViewModel::select(const UISynchro &synchro)
{
    // Calling an empty std::function would throw, so a pick without a callback is dropped.
    if (m_onSelect)
        m_onSelect(synchro);
}

} // namespace Lumora
