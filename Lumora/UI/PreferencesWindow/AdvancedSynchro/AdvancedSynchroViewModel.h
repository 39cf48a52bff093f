#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/TaskGuard.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The advanced synchronisations of one drive, read from the coherent cache when the page shows
// and again after each addition or removal: the drive's synchronisations with a target node, in
// stored order.
class AdvancedSynchroViewModel final : public QObject {
    Q_OBJECT

public:
    AdvancedSynchroViewModel(UIDrive drive, QuorvantixDI::SimpleResolvable &container, QObject *parent);

    const UIDrive &drive() const { return m_drive; }
    bool isLoading() const { return m_isLoading; }
    const QList<UISynchro> &advancedSynchros() const { return m_advancedSynchros; }
    std::optional<qint64> userDbId() const { return m_userDbId; }
    std::optional<qint64> driveId() const { return m_driveId; }
    const std::optional<UISynchro> &synchroToDelete() const { return m_synchroToDelete; }
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    Binding<bool> isShowingGenericErrorBinding();

    // The first load; the placeholder shows until it returns.
    QCoro::Task<> load();
    // Sync a folder: records the event; the view opens the add flow.
    void addPressed();
    // The add flow created a synchronisation: the engine's list goes into the cache, then the
    // list is read again.
    void handleSynchroIsAdded();
    void requestDeletion(const UISynchro &synchro);
    // The removal confirmation ended: a failure shows the alert, a success reloads.
    void handleSynchroIsDeleted(bool failed);
    void clearSynchroToDelete();

Q_SIGNALS:
    void changed();
    void deletionRequested();

private:
    static QCoro::Task<> fetchSynchros(Platform::GuardedOwner<AdvancedSynchroViewModel> self);
    static QCoro::Task<> reloadAfterAddition(Platform::GuardedOwner<AdvancedSynchroViewModel> self);
    void setShowingGenericError(bool value);

    UIDrive m_drive;
    QuorvantixDI::SimpleResolvable &m_container;
    bool m_isLoading = true;
    QList<UISynchro> m_advancedSynchros;
    std::optional<qint64> m_userDbId;
    std::optional<qint64> m_driveId;
    std::optional<UISynchro> m_synchroToDelete;
    bool m_isShowingGenericError = false;
};

} // namespace Lumora
