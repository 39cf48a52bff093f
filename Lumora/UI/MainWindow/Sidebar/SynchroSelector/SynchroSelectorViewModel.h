#pragma once

#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorItem.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace Lumora {

// What the synchronisation selector lists, which entry is current, and whom a pick goes to. It
// only reshapes what its owner hands it: the current id changes through the owner alone.
class SynchroSelectorViewModel final : public QObject {
    Q_OBJECT

public:
    using OnSelect = std::function<void(const UISynchro &)>;

    explicit SynchroSelectorViewModel(QObject *parent = nullptr);

    const QList<SynchroSelectorItem> &items() const { return m_items; }
    std::optional<qint64> selectedSynchroId() const { return m_selectedSynchroId; }
    void setSelectedSynchroId(std::optional<qint64> synchroId);
    void setOnSelect(OnSelect onSelect) { m_onSelect = std::move(onSelect); }

    // The item of the current id, else the first; none without items.
    std::optional<SynchroSelectorItem> selectedItem() const;
    // Another synchronisation than the selected one has errors.
    bool hasOtherSynchroWithError() const;

    // Replaces the items whole; itemsChanged only when what they show differs.
    void update(const QList<UISynchroInfo> &infos);
    // The user picked an item: its synchronisation as the items now hold it.
    void select(const UISynchro &synchro);

Q_SIGNALS:
    void itemsChanged();
    void selectedSynchroIdChanged();

private:
    QList<SynchroSelectorItem> m_items;
    std::optional<qint64> m_selectedSynchroId;
    OnSelect m_onSelect;
};

} // namespace Lumora
