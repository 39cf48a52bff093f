/*
 * Keeps the values the General page shows in step with the repository and sends the user's changes
 * back to it. Values come in through two subscriptions, one for the settings and one for the
 * users, and both end in changed(). The switch setters work the other way: they set the shown
 * value first, record a click if it differs from the stored one, then ask for a write, and a
 * failed write restores the shown value. Apart from the text lookup, services are resolved at each
 * use, and a missing one skips its action.
 */
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesViewModel.h"

#include "Lumora/AppDelegating.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/Data/UpdateRepositoryValue.h"
#include "Lumora/UI/PreferencesWindow/General/NotificationSwitch.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QUrl>

#include <algorithm>

namespace Lumora {

namespace {

// Asks for a host as well as one of the two schemes, so a relative path, a file path or a mailto
// link is refused.
bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace

GeneralPreferencesViewModel::GeneralPreferencesViewModel(PreferencesRepository &repository,
                                                         PreferencesViewModel &preferences,
                                                         QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_repository(&repository), m_container(container),
      m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(*m_lookup)
{
    // Gives the mirror at once, then each change, whoever made it. Published values reach
    // receivers before the mirror holds them: the one given is read.
    QPointer<GeneralPreferencesViewModel> self(this);
    // The first value arrives inside this constructor, before anyone can connect to changed(), so
    // the sections have to read the values themselves when they are built.
    m_parametersSubscription = repository.parametersInfoPublisher().sink([self](const UIParametersInfo &info) {
        if (self)
            self->follow(info);
    });
    // Followed so that a staff user signing in offers the staff channels at the next opening.
    m_usersSubscription = preferences.usersPublisher().sink([self](const QList<UIUser> &users) {
        if (!self)
            return;
        // An empty list gives false, so the flag drops again once no staff user is left.
        self->m_containsStaffUser =
            std::any_of(users.begin(), users.end(), [](const UIUser &user) { return user.isStaff; });
        Q_EMIT self->changed();
    });
}

UIDistributionChannel GeneralPreferencesViewModel::storedDistributionChannel() const
{
    // The repository is held weakly; once it has gone, the answer is the channel of a default
    // UIParametersInfo.
    return m_repository ? m_repository->parametersInfo().distributionChannel : UIParametersInfo().distributionChannel;
}

void GeneralPreferencesViewModel::follow(const UIParametersInfo &info)
{
    // Filling sets the shown values only: nothing is recorded or written.
    m_areNotificationsEnabled = NotificationSwitch::isOn(info.notificationsState);
    m_launchOnStartup = info.launchOnStartup;
    m_moveDeletedFilesToTrash = info.moveDeletedFilesToTrash;
    m_betaOption = BetaOption::fromChannel(info.distributionChannel);
    // Sent once, after all four values are set, so a receiver never reads a mix of old and new
    // settings.
    Q_EMIT changed();
}

void GeneralPreferencesViewModel::setLaunchOnStartup(bool on)
{
    setSwitch(&GeneralPreferencesViewModel::m_launchOnStartup, &UIParametersInfo::launchOnStartup, on,
              QStringLiteral("changeAutoStart"));
}

void GeneralPreferencesViewModel::setMoveDeletedFilesToTrash(bool on)
{
    setSwitch(&GeneralPreferencesViewModel::m_moveDeletedFilesToTrash, &UIParametersInfo::moveDeletedFilesToTrash, on,
              QStringLiteral("changeMoveToTrash"));
}

// Takes the shown field and the stored field as member pointers, so one body serves both plain
// switches. The two must name the same setting, as the stored one decides whether a click is
// recorded and the shown one is what a rollback restores. With true stored, a call with false
// records the event and a call with true does not.
void GeneralPreferencesViewModel::setSwitch(bool GeneralPreferencesViewModel::*shown, bool UIParametersInfo::*setting,
                                            bool on, const QString &event)
{
    // Without a repository the shown value is left alone and no click is recorded.
    if (!m_repository)
        return;
    this->*shown = on;
    // Recorded at the change, whatever becomes of the write.
    if (on != m_repository->parametersInfo().*setting)
        record(event);
    // Owned by the model: a rollback after the page has gone writes nothing.
    const Binding<bool> rollback(
        this, [this, shown] { return this->*shown; },
        [this, shown](const bool &value) {
            this->*shown = value;
            Q_EMIT changed();
        });
    // Asked for even when the value equals the stored one; only the recording depends on a
    // difference.
    updateRepositoryValue(rollback, setting, on, *m_repository);
}

void GeneralPreferencesViewModel::setNotificationsEnabled(bool enabled)
{
    if (!m_repository)
        return;
    m_areNotificationsEnabled = enabled;
    // On maps to never and off to always, so a pause is neither. With a pause stored, the switch
    // shows on, yet a call with true wants never: that differs from the pause, so the change is
    // recorded and the pause is overwritten.
    const UINotificationState wanted = NotificationSwitch::state(enabled);
    if (wanted == m_repository->parametersInfo().notificationsState)
        return;
    record(QStringLiteral("changeNotifications"));
    // The task takes weak pointers instead of this, because the page may close before the next
    // turn. The write then still goes ahead as long as the repository lives; only the rollback is
    // skipped.
    Platform::spawnNextTurn([self = QPointer(this), repository = m_repository,
                             enabled] { return writeNotifications(self, repository, enabled); },
                            QStringLiteral("GeneralPreferencesViewModel.writeNotifications"));
}

QCoro::Task<> GeneralPreferencesViewModel::writeNotifications(QPointer<GeneralPreferencesViewModel> self,
                                                              QPointer<PreferencesRepository> repository, bool enabled)
{
    // The repository may have been destroyed between the scheduling and this turn.
    if (!repository)
        co_return;
    try {
        co_await repository->update(&UIParametersInfo::notificationsState, NotificationSwitch::state(enabled));
    } catch (...) {
        // The repository has logged it and kept the stored state, which the switch shows again.
        if (self && repository) {
            // Read back from the stored state rather than by inverting the request: after a failed
            // attempt to replace a pause with never, the switch must still show on. Both pointers
            // are tested again because either object can go during the wait.
            self->m_areNotificationsEnabled = NotificationSwitch::isOn(repository->parametersInfo().notificationsState);
            Q_EMIT self->changed();
        }
    }
}

void GeneralPreferencesViewModel::confirmDistributionChannel(BetaOption selected)
{
    // Recorded at every confirmation, even when the choice turns out to need no write.
    record(QStringLiteral("changeReleaseChannel"));
    // Only the repository is passed on: the shown option was not changed ahead of the write, so
    // there is nothing to roll back in the model.
    Platform::runDetached(writeDistributionChannel(m_repository, selected),
                          QStringLiteral("GeneralPreferencesViewModel.writeDistributionChannel"));
}

QCoro::Task<> GeneralPreferencesViewModel::writeDistributionChannel(QPointer<PreferencesRepository> repository,
                                                                    BetaOption selected)
{
    if (!repository)
        co_return;
    // The choice is weighed against the channel stored at this moment; an empty result means there
    // is nothing to write.
    const auto channel = BetaOption::channelToWrite(selected, repository->parametersInfo().distributionChannel);
    if (!channel)
        co_return;
    try {
        co_await repository->update(&UIParametersInfo::distributionChannel, *channel);
    } catch (...) {
        // The repository has logged it and kept the previous channel, which the row still shows.
    }
}

void GeneralPreferencesViewModel::openHelpdesk()
{
    // Recorded before the opener is looked up, so the click counts even if there is none.
    record(QStringLiteral("openSupportWeb"));
    const auto hosts = m_container.resolve<ServiceHosts>();
    if (const auto opener = m_container.resolve<Platform::URLOpening>())
        opener->open(hosts ? URLConstants::help(*hosts) : QUrl());
}

void GeneralPreferencesViewModel::openFeedback()
{
    openFeedbackAddress(m_texts.feedbackURL());
}

void GeneralPreferencesViewModel::openFeedbackAddress(const QString &address)
{
    // Recorded before the address is checked, so a refused address counts as a click too.
    record(QStringLiteral("openFeedbackWeb"));
    // The address is a text of the translations: anything but a web address stays unopened.
    const QUrl feedback(address, QUrl::StrictMode);
    // Strict parsing leaves a malformed text invalid, where Qt's default mode would try to repair
    // it, so such a text is refused here as well.
    if (!isWebAddress(feedback)) {
        Logger(Logger::viewCategory(), m_container).warning(kInvalidFeedbackURLLine);
        return;
    }
    if (const auto opener = m_container.resolve<Platform::URLOpening>())
        opener->open(feedback);
}

void GeneralPreferencesViewModel::showAboutPanel()
{
    // Unlike the help links, this records no event.
    if (const auto app = m_container.resolve<AppDelegating>())
        app->showAboutPanel();
}

void GeneralPreferencesViewModel::record(const QString &event) const
{
    if (const auto matomo = m_container.resolve<MatomoUtils>())
        matomo->track(MatomoUtils::EventCategory::generalSettingsPage(), MatomoUtils::UserAction::click, event);
}

} // namespace Lumora
