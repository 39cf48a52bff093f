#pragma once

#include "Lumora/UI/MainWindow/SynchroSelector/UISynchroInfo.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace Lumora {

// One entry of the synchronisation selector.
struct SynchroSelectorItem {
    UISynchro synchro;
    QString driveName;

    friend bool operator==(const SynchroSelectorItem &, const SynchroSelectorItem &) = default;
};

// What the synchronisation selector lists, which entry is current, and whom a pick goes to.
class SynchroSelectorViewModel final : public QObject {
    Q_OBJECT

public:
    using OnSelect = std::function<void(const UISynchro &)>;

    explicit SynchroSelectorViewModel(QObject *parent = nullptr);

    const QList<SynchroSelectorItem> &items() const { return m_items; }
    std::optional<qint64> selectedSynchroId() const { return m_selectedSynchroId; }
    void setSelectedSynchroId(std::optional<qint64> synchroId);
    void setOnSelect(OnSelect onSelect) { m_onSelect = std::move(onSelect); }

    // One item per synchronisation, in the given order.
    void update(const QList<UISynchroInfo> &infos);
    // The user picked an item.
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
