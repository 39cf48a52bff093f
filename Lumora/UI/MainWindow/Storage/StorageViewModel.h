#pragma once

#include "Lumora/UI/MainWindow/Storage/StoragePageState.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LocalizedTextLookup;
class CurrentSynchroProviding;

// The storage page's state and what it does: it takes the figures the storage service holds when
// the page is shown or another synchronisation becomes current, follows the service's
// publications, and asks for fresh figures at both times. "Manage" opens the preferences on the
// current drive's page. One per page; owned by the GUI thread.
class StorageViewModel final : public QObject {
    Q_OBJECT

public:
    StorageViewModel(CurrentSynchroProviding &currentSynchro, QuorvantixDI::SimpleResolvable &container,
                     QObject *parent);
    ~StorageViewModel() override;

    const StoragePageState &state() const { return m_state; }
    const LumoraLocalizable &texts() const { return m_texts; }

    // The page came on screen: the held figures, then a fetch.
    void appear();
    // The page left the screen: a change of synchronisation fetches nothing until it is back.
    void disappear();
    // Asks the service for the current synchronisation's figures; they arrive through its
    // publisher. A failed fetch is dropped: the page keeps what it shows.
    void fetchStorageData();
    void didTapFreeUpSpace();

Q_SIGNALS:
    void changed();

private:
    std::optional<qint32> currentSynchroDbId() const;
    void updateVolumeStorage(const StorageData &storageData);
    void followCurrentSynchro();
    // Holds only the service: the figures it publishes reach the page, whose filter keeps those of
    // the synchronisation shown, so a run overtaken by a newer one or outliving the page writes
    // nothing.
    static QCoro::Task<> runFetch(std::shared_ptr<StorageDataProviding> provider, qint32 synchroDbId);

    CurrentSynchroProviding &m_currentSynchro;
    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<StorageDataProviding> m_storageDataProviding;
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    StoragePageState m_state;
    Platform::Cancellable m_storageSubscription;
    bool m_isShown = false;
    // The synchronisation the last fetch was for; another one fetches again.
    std::optional<qint32> m_fetchedSynchroDbId;
};

} // namespace Lumora
