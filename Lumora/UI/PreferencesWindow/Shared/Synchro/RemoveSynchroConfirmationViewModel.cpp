/*
 * Sends the deletion of one synchronisation and turns its result into a signal. A failed request
 * is not rethrown to whoever awaits removeSynchro; it travels as the argument of finished. The
 * loading flag is separate: removeSynchro never sets it, so its caller has to, through the
 * binding.
 */
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationViewModel.h"

#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

RemoveSynchroConfirmationViewModel::RemoveSynchroConfirmationViewModel(QuorvantixDI::SimpleResolvable &container,
                                                                       qint32 synchroDbId, QObject *parent)
    : QObject(parent), m_container(container), m_synchroDbId(synchroDbId), m_matomo(container.resolve<MatomoUtils>())
{
}

Binding<bool> RemoveSynchroConfirmationViewModel::isLoadingBinding()
{
    return Binding<bool>(
        this, [this] { return m_isLoading; },
        [this](const bool &value) {
            // There is no comparison with the old value, so writing the same one emits changed
            // again.
            m_isLoading = value;
            Q_EMIT changed();
        });
}

QCoro::Task<> RemoveSynchroConfirmationViewModel::removeSynchro()
{
    // Whichever page asked, the removal is a drive-management event.
    m_matomo->track(MatomoUtils::EventCategory::driveManagementPage(), MatomoUtils::UserAction::click,
                    QStringLiteral("delete"));
    // Taken before the request suspends: this object may be gone when the answer arrives, and then
    // nothing is emitted.
    const Platform::TaskGuard guard(this, m_container.lifetime());
    std::exception_ptr failure;
    try {
        co_await SyncJobs(&m_container).syncDelete(m_synchroDbId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (guard)
        Q_EMIT finished(failure);
}

} // namespace Lumora
