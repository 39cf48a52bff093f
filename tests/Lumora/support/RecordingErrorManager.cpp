/*
 * Turns each repair request into one line of text instead of carrying it out. The overrides pass
 * their name and errors to record, which formats the line and appends it to calls; recordClick
 * alone goes to the usage tracker. The coroutines do not suspend on anything, so their line is
 * written during the call itself, before the caller awaits the task.
 */
#include "support/RecordingErrorManager.h"

namespace LumoraTest {

void RecordingErrorManager::handleConflicts(const QList<Lumora::SynchroError> &errors)
{
    record("handleConflicts", errors);
}

QCoro::Task<> RecordingErrorManager::tryToRestartSynchro(Lumora::SynchroError error)
{
    record("tryToRestartSynchro", {error});
    co_return;
}

QCoro::Task<> RecordingErrorManager::refreshErrors(Lumora::SynchroError error)
{
    record("refreshErrors", {error});
    co_return;
}

QCoro::Task<bool> RecordingErrorManager::synchronizeOffline(Lumora::SynchroError error)
{
    record("synchronizeOffline", {error});
    // The request is recorded whichever answer the test has chosen, so a refusal shows in calls
    // too.
    co_return offlineAgreed;
}

QCoro::Task<> RecordingErrorManager::openSynchroParentFolder(Lumora::SynchroError error)
{
    record("openSynchroParentFolder", {error});
    co_return;
}

QCoro::Task<> RecordingErrorManager::openRescueFolder(Lumora::SynchroError error)
{
    record("openRescueFolder", {error});
    co_return;
}

QCoro::Task<> RecordingErrorManager::openItemRemotely(Lumora::SynchroError error)
{
    record("openItemRemotely", {error});
    co_return;
}

QCoro::Task<> RecordingErrorManager::renameItem(Lumora::SynchroError error)
{
    record("renameItem", {error});
    co_return;
}

QCoro::Task<> RecordingErrorManager::openFolder(Lumora::SynchroError error)
{
    record("openFolder", {error});
    co_return;
}

QCoro::Task<> RecordingErrorManager::openParentFolder(Lumora::SynchroError error)
{
    record("openParentFolder", {error});
    co_return;
}

QCoro::Task<> RecordingErrorManager::openShopURL(Lumora::SynchroError error)
{
    record("openShopURL", {error});
    co_return;
}

QCoro::Task<> RecordingErrorManager::openWebPageDrive(Lumora::SynchroError error)
{
    record("openWebPageDrive", {error});
    co_return;
}

void RecordingErrorManager::showResolutionTipsSheet(const Lumora::SynchroError &error)
{
    record("showResolutionTipsSheet", {error});
}

void RecordingErrorManager::showActivateOfflineSynchroSheet(const Lumora::SynchroError &error)
{
    record("showActivateOfflineSynchroSheet", {error});
}

void RecordingErrorManager::showLocalAccessSheet(const Lumora::SynchroError &error)
{
    record("showLocalAccessSheet", {error});
}

void RecordingErrorManager::navigateToSynchroCreation()
{
    // An empty list leaves the brackets empty: "navigateToSynchroCreation()".
    record("navigateToSynchroCreation", {});
}

void RecordingErrorManager::navigateToExclusionRules()
{
    record("navigateToExclusionRules", {});
}

void RecordingErrorManager::navigateToLoginPage()
{
    record("navigateToLoginPage", {});
}

void RecordingErrorManager::openSupportURL()
{
    record("openSupportURL", {});
}

QCoro::Task<> RecordingErrorManager::openPreferencesSystemStorage(Lumora::SynchroError error)
{
    record("openPreferencesSystemStorage", {error});
    co_return;
}

void RecordingErrorManager::openPreferencesSystemNimbra()
{
    record("openPreferencesSystemNimbra", {});
}

void RecordingErrorManager::recordClick(const QString &event)
{
    // Without a tracker the click leaves no trace at all, neither here nor in calls.
    if (matomo)
        matomo->track(Lumora::MatomoUtils::EventCategory::errors(), Lumora::MatomoUtils::UserAction::click, event);
}

void RecordingErrorManager::closeApp()
{
    record("closeApp", {});
}

// Shared end of every repair above. The count is read at the moment of the request, so it tells
// how many events came before this repair and not how many there are at the end.
void RecordingErrorManager::record(const char *name, const QList<Lumora::SynchroError> &errors)
{
    QStringList ids;
    for (const auto &error : errors)
        ids << QString::number(error.id());
    // Conflicts with ids 3 and 8 give "handleConflicts(3,8)", in the order of the list.
    QString call = QString::fromLatin1(name) + u'(' + ids.join(u',') + u')';
    // An unset function tests false, and calling it would throw. When it returns 2, a refresh of
    // error 7 is recorded as "refreshErrors(7) after 2".
    if (eventsSoFar)
        call += QStringLiteral(" after %1").arg(eventsSoFar());
    calls << call;
}

} // namespace LumoraTest
