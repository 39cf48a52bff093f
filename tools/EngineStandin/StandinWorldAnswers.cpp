// The answer of each request number, kept apart from the world's bookkeeping.
#include "tools/EngineStandin/StandinJson.h"
#include "tools/EngineStandin/StandinLog.h"
#include "tools/EngineStandin/StandinWire.h"
#include "tools/EngineStandin/StandinWorld.h"

#include "LumoraCore/Models/Engine/ExitCause.h"
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"

#include <QRegularExpression>
#include <QUrl>

namespace LumoraStandin {

using Lumora::RequestNum;
using Lumora::SignalNum;

using namespace Wire;

namespace {

// The number is put into the body as it is; the handlers below store the same kUpdate value under
// "updateState" for UPDATER_STATE to read.
PendingSignal updaterStateSignal(qint32 state)
{
    return signal(SignalNum::UPDATER_STATE_CHANGED, {{QStringLiteral("updateState"), state}});
}

// The signal carries the database id alone, under the key that fits its kind, because the entry
// itself has already left the world when this is built.
PendingSignal removal(SignalNum num, const QString &key, qint32 dbId)
{
    return {static_cast<qint32>(num), {{key, dbId}}};
}

// An item without the flag reads as false, so it counts among the non-default ones. With flags
// true, absent, false and wanted false, the second and third items are kept, in their order.
QJsonArray filteredByDefault(const QJsonArray &items, const QString &flag, bool wanted)
{
    QJsonArray kept;
    for (const QJsonValue &item : items) {
        if (item.toObject().value(flag).toBool() == wanted)
            kept.append(item);
    }
    return kept;
}

} // namespace

// Requests act on m_state before this returns, so a following request sees the change even while
// the signals in signalsAfter are still to be sent. Parameters are not checked up front: a missing
// one reads as 0, false, or an empty text, list or object, and the handlers go on with that.
WorldAnswer StandinWorld::answer(qint32 num, const QJsonObject &params)
{
    const auto value = [&params](const char *key) { return params.value(QLatin1String(key)); };
    // Gives 0 when the parameter is missing or not a number, so such a request goes on as one for
    // id 0.
    const auto id = [&params](const char *key) { return params.value(QLatin1String(key)).toInt(); };
    const QString listKeyOfTemplates = QStringLiteral("exclusionTemplates");
    const QString listKeyOfApps = QStringLiteral("exclusionApps");

    switch (static_cast<RequestNum>(num)) {
    case RequestNum::LOGIN_REQUESTTOKEN:
        // A user signed in: the reply names it, a user signal brings it to the mirror.
        return signIn(params);
    case RequestNum::USER_DBIDLIST: {
        QJsonArray ids;
        for (const QJsonValue &user : list(QStringLiteral("users")))
            ids.append(user.toObject().value(QStringLiteral("dbId")));
        return with({{QStringLiteral("userDbIdList"), ids}});
    }
    case RequestNum::USER_INFOLIST:
        return with({{QStringLiteral("userInfoList"), list(QStringLiteral("users"))}});
    case RequestNum::USER_DELETE:
        // removeFrom tells whether an entry had this id. Without one the request is refused and no
        // signal goes out, so the front end never hears of the removal of a user it was not shown.
        if (!removeFrom(QStringLiteral("users"), id("userDbId")))
            return notFound();
        return with({}, {removal(SignalNum::USER_REMOVED, QStringLiteral("userDbId"), id("userDbId"))});
    case RequestNum::USER_AVAILABLEDRIVES: {
        QJsonArray drives;
        for (const QJsonValue &drive : list(QStringLiteral("availableDrives"))) {
            // Available drives point at their user by "userDbId"; a user with none gets an empty
            // list and not a refusal.
            if (drive.toObject().value(QStringLiteral("userDbId")).toInt() == id("userDbId"))
                drives.append(drive);
        }
        return with({{QStringLiteral("driveAvailableInfoList"), drives}});
    }
    case RequestNum::ACCOUNT_INFOLIST:
        return with({{QStringLiteral("accountInfoList"), list(QStringLiteral("accounts"))}});
    case RequestNum::DRIVE_INFOLIST:
        return with({{QStringLiteral("driveInfoList"), list(QStringLiteral("drives"))}});
    case RequestNum::DRIVE_UPDATE: {
        // Adding an available drive: it becomes one of the user's drives.
        const QJsonObject available = value("driveInfo").toObject();
        // The available drive names its account by "accountId", which matches an account's "id",
        // while a drive needs the account's "dbId". With an account of id 50 and dbId 2, accountId
        // 50 gives 2. 0 means that no account matched.
        qint32 accountDbId = 0;
        for (const QJsonValue &account : list(QStringLiteral("accounts"))) {
            if (account.toObject().value(QStringLiteral("id")).toInt() ==
                available.value(QStringLiteral("accountId")).toInt())
                accountDbId = account.toObject().value(QStringLiteral("dbId")).toInt();
        }
        if (accountDbId == 0)
            return notFound();
        const QJsonObject drive = driveOf(available, accountDbId);
        // The same object goes into the world and into the signal, so a later DRIVE_INFOLIST
        // agrees with what DRIVE_ADDED told the front end.
        append(QStringLiteral("drives"), drive);
        return with({}, {signal(SignalNum::DRIVE_ADDED, {{QStringLiteral("driveInfo"), drive}})});
    }
    case RequestNum::DRIVE_DELETE: {
        const qint32 driveDbId = id("driveDbId");
        if (!removeFrom(QStringLiteral("drives"), driveDbId))
            return notFound();
        std::vector<PendingSignal> changes;
        // list() returns a copy of the array, so removing synchronisations inside the loop does
        // not disturb the iteration.
        for (const QJsonValue &sync : list(QStringLiteral("syncs"))) {
            if (sync.toObject().value(QStringLiteral("driveDbId")).toInt() == driveDbId) {
                removeFrom(QStringLiteral("syncs"), dbIdOf(sync));
                changes.push_back(removal(SignalNum::SYNC_REMOVED, QStringLiteral("syncDbId"), dbIdOf(sync)));
            }
        }
        // The drive's own signal goes last, after those of its synchronisations, so a receiver
        // drops the children while their drive is still known. A drive with two synchronisations
        // gives two SYNC_REMOVED and then DRIVE_REMOVED.
        changes.push_back(removal(SignalNum::DRIVE_REMOVED, QStringLiteral("driveDbId"), driveDbId));
        return with({}, std::move(changes));
    }
    case RequestNum::DRIVE_SEARCH:
        return driveSearch(params);
    case RequestNum::SYNC_INFOLIST:
        return with({{QStringLiteral("syncInfoList"), list(QStringLiteral("syncs"))}}, seededActivity());
    case RequestNum::SYNC_OFFLINE_FILES_SIZE:
        // The world holds one size for all synchronisations; the id only decides between that size
        // and a refusal.
        if (find(QStringLiteral("syncs"), id("syncDbId")).isEmpty())
            return notFound();
        // A UInt64 on the wire, read as one: a value beyond qint64 goes out exactly.
        return with({{QStringLiteral("size"),
                      StandinJson::unsignedValue(
                          StandinJson::toUnsigned(m_state.value(QStringLiteral("offlineFilesSize"))).value_or(0))}});
    case RequestNum::SYNC_START:
        return startSync(id("syncDbId"));
    case RequestNum::SYNC_STOP:
        return setSyncStatus(id("syncDbId"), kSyncStopped);
    case RequestNum::SYNC_STATUS:
        if (find(QStringLiteral("syncs"), id("syncDbId")).isEmpty())
            return notFound();
        // One "syncFileStatus" serves all synchronisations, whatever the id or path asked about; a
        // missing entry is answered as 0.
        return with({{QStringLiteral("syncStatus"), m_state.value(QStringLiteral("syncFileStatus")).toInt()}});
    case RequestNum::SYNC_ADD:
        return addSyncOfAvailableDrive(params);
    case RequestNum::SYNC_ADD2:
        // The request names a drive by its database id, so it goes straight to addSync, without
        // the search through available drives that SYNC_ADD may need.
        return addSync(params, id("driveDbId"));
    case RequestNum::SYNC_DELETE:
        if (!removeFrom(QStringLiteral("syncs"), id("syncDbId")))
            return notFound();
        return with({}, {removal(SignalNum::SYNC_REMOVED, QStringLiteral("syncDbId"), id("syncDbId"))});
    case RequestNum::SYNC_GETPUBLICLINKURL:
    case RequestNum::SYNC_GETPRIVATELINKURL: {
        const bool isPublic = static_cast<RequestNum>(num) == RequestNum::SYNC_GETPUBLICLINKURL;
        // The node id is filled in last because its percent-encoding can hold sequences such as
        // %20, which a later arg() could take for a placeholder. A public link to node "a/b" on
        // drive 7 ends in share/7/a%2Fb.
        const QString url = QStringLiteral("https://drive.example.org/%1/%2/%3")
                                .arg(isPublic ? QStringLiteral("share") : QStringLiteral("app/drive"))
                                .arg(id("driveDbId"))
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(fromB64(value("nodeId")))));
        return with({{QStringLiteral("linkUrl"), b64(url)}});
    }
    case RequestNum::SYNC_SETSUPPORTSVIRTUALFILES: {
        // find gives a copy, empty when the id is unknown. The edit below therefore has no effect
        // on the world until replaceIn writes it back.
        QJsonObject sync = find(QStringLiteral("syncs"), id("syncDbId"));
        if (sync.isEmpty())
            return notFound();
        // Whether the folder may hold files on demand is the engine's to say; the request
        // switches the mode.
        sync.insert(QStringLiteral("virtualFileMode"),
                    value("value").toBool() ? kVirtualFilesOnDemand : kVirtualFilesOff);
        replaceIn(QStringLiteral("syncs"), sync);
        // The signal carries the whole synchronisation, not just the changed mode, and it is built
        // from the copy that was stored.
        return with({}, {signal(SignalNum::SYNC_UPDATED, {{QStringLiteral("syncInfo"), sync}})});
    }
    case RequestNum::SYNC_ACKNOWLEDGE_MANY_DELETES:
        // Two numbers, no secret: the user's answer is what a many-deletions scenario checks.
        qCInfo(standinLog).noquote() << "many deletions acknowledged: sync" << id("syncDbId") << "choice"
                                     << id("userChoice");
        return with({});
    case RequestNum::SYNC_START_AFTER_LOGIN:
    case RequestNum::SYNC_TRIGGER_PROGRESS_UPDATE:
    case RequestNum::UTILITY_ACTIVATELOADINFO:
    case RequestNum::UTILITY_CHECKCOMMSTATUS:
    case RequestNum::UTILITY_SEND_APP_START_TRACE:
        return with({});
    case RequestNum::UPDATER_START_INSTALLER:
        // The download runs, then the installer waits for the application to quit.
        m_state.insert(QStringLiteral("updateState"), kUpdateReady);
        return with({}, {updaterStateSignal(kUpdateDownloading), updaterStateSignal(kUpdateReady)});
    case RequestNum::UPDATER_SKIP_VERSION:
        return with({});
    case RequestNum::BLACKLISTED_NODE_LIST:
        // Blacklists are one object keyed by the synchronisation's id written as text, as JSON
        // keys must be: synchronisation 3 is under "3".
        return with({{QStringLiteral("nodeIdList"),
                      m_state.value(QStringLiteral("blacklists")).toObject().value(QString::number(id("syncDbId")))}});
    case RequestNum::BLACKLISTED_NODE_SETLIST: {
        // Nested objects come out of m_state as copies, so the changed one has to be inserted
        // back. Only this synchronisation's list is replaced, in full; the others stay as they
        // were.
        QJsonObject blacklists = m_state.value(QStringLiteral("blacklists")).toObject();
        blacklists.insert(QString::number(id("syncDbId")), value("nodeIdList"));
        m_state.insert(QStringLiteral("blacklists"), blacklists);
        return with({});
    }
    case RequestNum::NODE_PATH: {
        // Built on the NODE_INFO answer, so the two requests agree on the path and on which nodes
        // are unknown. A refusal is passed on with its own code and cause.
        WorldAnswer node = nodeAnswer(value("nodeId").toString(), false);
        if (node.code != 0)
            return node;
        // The path is taken as the world holds it, already in wire form; coding it again here
        // would give the front end a text coded twice.
        return with({{QStringLiteral("path"),
                      node.params.value(QStringLiteral("nodeInfo")).toObject().value(QStringLiteral("path"))}});
    }
    case RequestNum::NODE_INFO:
        return nodeAnswer(value("nodeId").toString(), false);
    case RequestNum::NODE_SUBFOLDERS:
    case RequestNum::NODE_SUBFOLDERS2:
        return nodeAnswer(value("nodeId").toString(), true);
    case RequestNum::NODE_FOLDER_SIZE: {
        WorldAnswer node = nodeAnswer(value("nodeId").toString(), false);
        if (node.code != 0)
            return node;
        // The size is the one stored in the node's info; nothing is added up from its subfolders
        // here.
        return with({{QStringLiteral("folderSize"),
                      node.params.value(QStringLiteral("nodeInfo")).toObject().value(QStringLiteral("size"))}});
    }
    case RequestNum::NODE_CREATEMISSINGFOLDERS:
        // The relative path is decoded because createFolders works on plain folder names, while
        // the parent's id is passed on as it was received.
        return with({{QStringLiteral("nodeId"),
                      createFolders(value("parentNodeId").toString(), fromB64(value("relativePath")))}});
    case RequestNum::NODE_CONFLICT_INFO:
        return conflictDetails(params);
    case RequestNum::ERROR_INFOLIST: {
        QJsonArray errors = list(QStringLiteral("errors"));
        // Cuts from the end, so the first errors in the world's order remain: with 5 errors and a
        // limit of 3, two are removed. A missing or negative limit counts as 0 and gives an empty
        // list. Only the copy is shortened, not the world.
        while (errors.size() > std::max(0, id("limit")))
            errors.removeLast();
        return with({{QStringLiteral("errorInfoList"), errors}});
    }
    case RequestNum::ERROR_SYNC_REFRESH: {
        // The errors of the synchronisation are reported again, as after a fresh scan.
        std::vector<PendingSignal> again;
        // One signal per matching error, each with the full error. The errors stay in the world
        // unchanged, and a synchronisation without errors gets a plain success with no signals.
        for (const QJsonValue &error : list(QStringLiteral("errors"))) {
            if (error.toObject().value(QStringLiteral("syncDbId")).toInt() == id("syncDbId"))
                again.push_back(
                    {static_cast<qint32>(SignalNum::UTILITY_ERROR_ADDED), {{QStringLiteral("errorInfo"), error}}});
        }
        return with({}, std::move(again));
    }
    case RequestNum::ERROR_RESOLVE_CONFLICTS: {
        // Which side is kept makes no difference to the world: both lists are joined and their
        // errors removed. Keep-local 4 with keep-remote 6 and 9 removes 4, 6 and 9.
        QJsonArray all = value("keepLocalErrorDbIdList").toArray();
        for (const QJsonValue &remote : value("keepRemoteErrorDbIdList").toArray())
            all.append(remote);
        return removeErrors(all);
    }
    case RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK:
        return removeErrors(value("errorDbIdList").toArray());
    case RequestNum::EXCLTEMPL_GETEXCLUDED: {
        const QString name = fromB64(value("name"));
        for (const QJsonValue &item : list(listKeyOfTemplates)) {
            const QString pattern = fromB64(item.toObject().value(QStringLiteral("template")));
            // The converted expression is anchored, so the pattern has to cover the whole name:
            // "*.tmp" matches "a.tmp" but not "a.tmp.txt". The first match settles the answer.
            if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch())
                return with({{QStringLiteral("isExcluded"), true}});
        }
        return with({{QStringLiteral("isExcluded"), false}});
    }
    case RequestNum::EXCLTEMPL_GETLIST:
        return with(
            {{QStringLiteral("exclusionTemplateList"),
              filteredByDefault(list(listKeyOfTemplates), QStringLiteral("default"), value("default").toBool())}});
    case RequestNum::EXCLTEMPL_SETUSERLIST: {
        // The request carries the complete user list, so only the default templates are kept and
        // the rest is replaced. An empty list drops all user templates and leaves the defaults.
        QJsonArray kept = filteredByDefault(list(listKeyOfTemplates), QStringLiteral("default"), true);
        for (const QJsonValue &item : value("exclusionTemplateList").toArray())
            kept.append(item);
        m_state.insert(listKeyOfTemplates, kept);
        return with({});
    }
    case RequestNum::EXCLAPP_GETLIST:
        // Applications carry their flag as "def", templates as "default", although both requests
        // name the parameter "default". With the wrong key each item would read as non-default.
        return with({{QStringLiteral("applicationList"),
                      filteredByDefault(list(listKeyOfApps), QStringLiteral("def"), value("default").toBool())}});
    case RequestNum::EXCLAPP_SETLIST: {
        // Keeps the half the request does not replace, hence the negation. With "default" false,
        // the default applications stay and the others give way to the received list.
        QJsonArray kept = filteredByDefault(list(listKeyOfApps), QStringLiteral("def"), !value("default").toBool());
        for (const QJsonValue &item : value("applicationList").toArray())
            kept.append(item);
        m_state.insert(listKeyOfApps, kept);
        return with({});
    }
    case RequestNum::EXCLAPP_GET_FETCHING_APP_LIST:
        return with({{QStringLiteral("applicationTable"), m_state.value(QStringLiteral("fetchingApps")).toObject()}});
    case RequestNum::PARAMETERS_INFO:
        return with({{QStringLiteral("parametersInfo"), m_state.value(QStringLiteral("parameters"))}});
    case RequestNum::PARAMETERS_UPDATE: {
        // Read before the parameters are replaced below; afterwards the old channel would be gone
        // and a change could not be noticed.
        const QJsonValue channelBefore =
            m_state.value(QStringLiteral("parameters")).toObject().value(QStringLiteral("distributionChannel"));
        m_state.insert(QStringLiteral("parameters"), value("parametersInfo"));
        const QJsonValue channel = value("parametersInfo").toObject().value(QStringLiteral("distributionChannel"));
        if (channel == channelBefore)
            return with({});
        // A new channel is checked at once: another channel offers its version, prod none.
        const qint32 found = channel.toInt() == kChannelProd ? kUpdateUpToDate : kUpdateAvailable;
        // Only the outcome is stored. Checking exists just as a signal, so UPDATER_STATE never
        // reports it after this request.
        m_state.insert(QStringLiteral("updateState"), found);
        return with({}, {updaterStateSignal(kUpdateChecking), updaterStateSignal(found)});
    }
    case RequestNum::UTILITY_BESTVFSAVAILABLEMODE:
        return with({{QStringLiteral("bestMode"), bestVirtualFileMode(fromB64(value("path")))}});
    case RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC: {
        // Existing synchronisation folders are passed along so that the search can avoid them.
        // Finding nothing is not a refusal: the reply goes out as usual, with the reason in
        // errorMessage.
        const std::optional<QString> free = m_syncRoot.freeFolderFor(fromB64(value("basePath")), synchronisedFolders());
        return with({{QStringLiteral("goodPath"), b64(free.value_or(QString()))},
                     {QStringLiteral("errorMessage"),
                      free ? QString() : b64(QStringLiteral("No free folder for a new synchronisation."))}});
    }
    case RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC:
        return with({{QStringLiteral("isValid"),
                      StandinSyncRoot::isFreeForNewSync(fromB64(value("path")), synchronisedFolders())}});
    case RequestNum::UTILITY_HASSYSTEMLAUNCHONSTARTUP:
    case RequestNum::UTILITY_HASLAUNCHONSTARTUP:
        return with({{QStringLiteral("enabled"), m_state.value(QStringLiteral("launchOnStartup")).toBool()}});
    case RequestNum::UTILITY_SETLAUNCHONSTARTUP:
        // Both requests that read the startup setting share this one entry, so the system's answer
        // and the application's cannot differ.
        m_state.insert(QStringLiteral("launchOnStartup"), value("enabled").toBool());
        return with({});
    case RequestNum::UTILITY_SET_APPSTATE: {
        QJsonObject appState = m_state.value(QStringLiteral("appState")).toObject();
        // Entries are keyed by the number written as text, so key 3 is stored under "3".
        // UTILITY_GET_APPSTATE has to build the key the same way.
        appState.insert(QString::number(id("key")), value("value"));
        m_state.insert(QStringLiteral("appState"), appState);
        return with({});
    }
    case RequestNum::UTILITY_GET_APPSTATE:
        // A key never set, or one whose value is not a text, is answered with an empty text and
        // not with a refusal.
        return with(
            {{QStringLiteral("value"),
              m_state.value(QStringLiteral("appState")).toObject().value(QString::number(id("key"))).toString()}});
    case RequestNum::UTILITY_SEND_LOG_TO_SUPPORT:
        return uploadLog();
    case RequestNum::UTILITY_CANCEL_LOG_TO_SUPPORT: {
        WorldAnswer cancelled =
            with({}, {signal(SignalNum::UTILITY_LOG_UPLOAD_STATUS_UPDATED,
                             {{QStringLiteral("state"), kLogUploadCancelled}, {QStringLiteral("percentage"), 0}})});
        // Drops the upload's signals still waiting to be sent. Without this, paced progress
        // signals could arrive after the cancelled state and make the upload look alive again.
        cancelled.stopsSequence = kLogUploadSequence;
        return cancelled;
    }
    case RequestNum::UTILITY_CRASH: {
        WorldAnswer crash = with({});
        // Nothing ends here: the caller reads this field once the reply is made, so the request is
        // still answered. UTILITY_QUIT works the same way.
        crash.then = WorldAnswer::Then::Crash;
        return crash;
    }
    case RequestNum::UTILITY_QUIT: {
        WorldAnswer quit = with({});
        quit.then = WorldAnswer::Then::Quit;
        return quit;
    }
    case RequestNum::UTILITY_INSTALL_MAC_NIMBRA_EXT:
        return installNimbraExtension();
    case RequestNum::UTILITY_CHECK_MACOS_PERMISSIONS:
        return checkPermissions();
    case RequestNum::UPDATER_VERSION_INFO: {
        // One version per channel where the world names them, else the one version for all.
        const QJsonValue channel = value("channel");
        const QJsonObject perChannel = m_state.value(QStringLiteral("versionInfos")).toObject();
        // The channel number is looked up as text, so channel 2 reads "2"; an entry that is
        // missing or not an object falls back to "versionInfo". This is a copy, so the channel
        // inserted below goes into the reply but not into the world.
        QJsonObject version = perChannel.value(QString::number(channel.toInt()))
                                  .toObject(m_state.value(QStringLiteral("versionInfo")).toObject());
        version.insert(QStringLiteral("channel"), channel);
        return with({{QStringLiteral("versionInfo"), version}});
    }
    case RequestNum::UPDATER_STATE:
        return with({{QStringLiteral("updateState"), m_state.value(QStringLiteral("updateState")).toInt()}});
    // Numbers outside the enumeration also end here, since the cast above does not check them. A
    // request given its own case belongs in answeredRequests() too.
    default:
        return refusal(LMC::ExitCode::LogicError, LMC::ExitCause::Unknown);
    }
}

} // namespace LumoraStandin
