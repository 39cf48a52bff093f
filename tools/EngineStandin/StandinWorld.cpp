/*
 * Plays the engine from one JSON state: requests read its lists, change them and return an answer
 * with the signals that report the change; nothing is sent from here. Lists are copied, edited and
 * put back, so a change counts only once it is inserted again. Entries are found by their dbId.
 * Construction makes relative local folders absolute under the sync root, so later calls can read
 * them as they stand. The demo activity walks a fixed table of rows with a step counter, and
 * permission grants are deadlines looked at when permissions are checked.
 */
#include "tools/EngineStandin/StandinWorld.h"
#include "tools/EngineStandin/StandinWire.h"

#include "LumoraCore/Models/Engine/ExitCause.h"
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/Models/Engine/NodeType.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"

#include <QDir>

#include <algorithm>

namespace LumoraStandin {

using Lumora::RequestNum;
using Lumora::SignalNum;

using namespace Wire;

namespace {

// The demo activity goes round these kinds of row, on files of a synchronisation's folder that
// exist (a renamed file under its new name too).
struct ActivityRowKind {
    // Relative to the synchronisation's folder, in plain Latin-1; activityItem encodes it in
    // base64.
    const char *path;
    // Empty except for a move.
    const char *newPath;
    LMC::NodeType type;
    qint32 direction;
    qint32 instruction;
    qint32 status;
    qint64 size;
    // A percentage, or kNoProgress for a transfer that gives no figure.
    qint32 progress;
};

// The size reported, not the size on disk: the files made in the root hold one short line. Ten
// rows make a pass of 40960 bytes in all, though two rows report a size of 0 for themselves.
constexpr qint64 kActivityFileSize = 4096;
// The order matters: a row's index is its place in the pass, and kFirstTransferRow points at the
// two rows in progress, 2 and 3. A row put in before them must move that constant too, or the end
// of a pass would finish the wrong rows.
constexpr ActivityRowKind kActivityRows[] = {
    {"Demo/file-1.txt", "", LMC::NodeType::File, kDirectionUp, kInstructionUpdate, kItemStatusDone, kActivityFileSize,
     100},
    {"Demo/file-2.txt", "", LMC::NodeType::File, kDirectionDown, kInstructionGet, kItemStatusDone, kActivityFileSize,
     100},
    {"Demo/file-3.txt", "", LMC::NodeType::File, kDirectionUp, kInstructionPut, kItemStatusInProgress,
     kActivityFileSize, 42},
    {"Demo/file-4.txt", "", LMC::NodeType::File, kDirectionDown, kInstructionGet, kItemStatusInProgress,
     kActivityFileSize, kNoProgress},
    {"Demo/file-5.txt", "", LMC::NodeType::File, kDirectionUp, kInstructionPut, kItemStatusError, kActivityFileSize, 0},
    {"Demo/file-6.txt", "Demo/file-6 renamed.txt", LMC::NodeType::File, kDirectionUp, kInstructionMove, kItemStatusDone,
     kActivityFileSize, 100},
    {"Demo/file-7.txt", "", LMC::NodeType::File, kDirectionDown, kInstructionRemove, kItemStatusDone, kActivityFileSize,
     100},
    {"Demo/Folder 8", "", LMC::NodeType::Directory, kDirectionDown, kInstructionGet, kItemStatusDone, 0, 100},
    {"file-9.txt", "", LMC::NodeType::File, kDirectionUp, kInstructionUpdate, kItemStatusDone, kActivityFileSize, 100},
    {"Demo/file-10.txt", "", LMC::NodeType::File, kDirectionUp, kInstructionUpdate, kItemStatusDone, 0, 100},
};
// Taken from the table, so a new row lengthens the pass by itself. The tick's cycle is one step
// longer, for the idle round: 11 steps for 10 rows.
constexpr qint64 kActivityFiles = qint64(std::size(kActivityRows));
// The two rows left in progress until their pass ends.
constexpr qint64 kFirstTransferRow = 2;
// Seeded items take ids of their own, apart from the tick's.
constexpr qint64 kSeededOperationIds = 1000000;

} // namespace

StandinWorld::StandinWorld(QJsonObject state, StandinSyncRoot syncRoot)
    : m_state(std::move(state)), m_syncRoot(std::move(syncRoot))
{
    // Needs both the state and the root, so it runs once the two members are set.
    placeInSyncRoot();
}

// Gives a synchronisation named by a relative folder a real one under the root, puts in it the
// files that its errors and the demo rows mention, and stores the absolute folder back. With the
// root "/r", "Work" becomes "/r/Work".
void StandinWorld::placeInSyncRoot()
{
    const QJsonArray errors = list(QStringLiteral("errors"));
    QJsonArray syncs = list(QStringLiteral("syncs"));
    for (qsizetype index = 0; index < syncs.size(); ++index) {
        QJsonObject sync = syncs.at(index).toObject();
        const QString named = fromB64(sync.value(QStringLiteral("localPath")));
        // An absolute folder stays as named, and nothing is created in it.
        if (QDir::isAbsolutePath(named))
            continue;
        const QString folder = m_syncRoot.resolve(named);
        m_syncRoot.createFolder(folder);
        for (const QJsonValue &error : errors) {
            const QJsonObject item = error.toObject();
            const QString path = fromB64(item.value(QStringLiteral("path")));
            // Error paths are relative to their own synchronisation's folder, so another one's
            // error would put its file in the wrong place. An empty path names no file.
            if (item.value(QStringLiteral("syncDbId")).toInt() != dbIdOf(sync) || path.isEmpty())
                continue;
            if (item.value(QStringLiteral("nodeType")).toInt() == qint32(LMC::NodeType::Directory))
                m_syncRoot.createFolder(folder + QLatin1Char('/') + path);
            else
                m_syncRoot.createFile(folder + QLatin1Char('/') + path);
        }
        for (const ActivityRowKind &row : kActivityRows) {
            for (const char *path : {row.path, row.newPath}) {
                // An empty name would stand for the synchronisation's folder itself.
                if (*path == '\0')
                    continue;
                const QString placed = folder + QLatin1Char('/') + QString::fromLatin1(path);
                if (row.type == LMC::NodeType::Directory)
                    m_syncRoot.createFolder(placed);
                else
                    m_syncRoot.createFile(placed);
            }
        }
        placeSearchItems(dbIdOf(sync), folder);
        // The loop works on copies: the folder goes into the object, the object into the array
        // and, after the loop, the array into the state. Leaving out one of these steps would lose
        // the change.
        sync.insert(QStringLiteral("localPath"), b64(folder));
        syncs.replace(index, sync);
    }
    m_state.insert(QStringLiteral("syncs"), syncs);
}

// The decoded local folders, in the order of the list. Relative ones were made absolute on
// construction, which isFreeForNewSync needs to compare them with an absolute path.
QStringList StandinWorld::synchronisedFolders() const
{
    QStringList folders;
    for (const QJsonValue &sync : list(QStringLiteral("syncs")))
        folders << fromB64(sync.toObject().value(QStringLiteral("localPath")));
    return folders;
}

// Files on demand, unless the path lies in a listed folder. The listed folders are plain text, not
// base64, and a relative one is taken in the root: with the root "/r", "usb" rules out "/r/usb"
// and "/r/usb/x" but not "/r/usb2".
qint32 StandinWorld::bestVirtualFileMode(const QString &path) const
{
    const QString cleaned = QDir::cleanPath(path);
    for (const QJsonValue &prefix : list(QStringLiteral("onDemandUnsupportedPaths"))) {
        if (StandinSyncRoot::isWithin(cleaned, m_syncRoot.resolve(prefix.toString())))
            return kVirtualFilesOff;
    }
    return kVirtualFilesOnDemand;
}

// The user the next sign-in yields, from the first source that has one: a known user named by the
// entry's userDbId, the entry's own user, the state's signInUser, then a built-in user.
QJsonObject StandinWorld::signInUser() const
{
    const QJsonObject entry = m_state.value(QStringLiteral("signIn")).toObject();
    if (const QJsonValue again = entry.value(QStringLiteral("userDbId")); !again.isUndefined()) {
        const QJsonObject known = find(QStringLiteral("users"), again.toInt());
        // An id that matches no user is no failure; the next source is tried.
        if (!known.isEmpty())
            return known;
    }
    if (const QJsonObject user = entry.value(QStringLiteral("user")).toObject(); !user.isEmpty())
        return user;
    const QJsonObject named = m_state.value(QStringLiteral("signInUser")).toObject();
    if (!named.isEmpty())
        return named;
    // Carries no dbId: signIn gives one when it adds the user.
    return {{QStringLiteral("userId"), 5001},
            {QStringLiteral("email"), b64(QStringLiteral("new.user@example.org"))},
            {QStringLiteral("name"), b64(QStringLiteral("New User"))},
            {QStringLiteral("firstName"), b64(QStringLiteral("New"))},
            {QStringLiteral("avatar"), QString()},
            {QStringLiteral("isConnected"), true},
            {QStringLiteral("isStaff"), false}};
}

// The request numbers counted as answered, in ascending order: 66 in all. The list is built on the
// first call and lives until the program ends, so the reference stays valid. A request newly
// answered must be added here by hand.
const std::vector<qint32> &StandinWorld::answeredRequests()
{
    static const std::vector<qint32> numbers = [] {
        std::vector<qint32> all;
        for (qint32 num = 1; num <= 32; ++num)
            all.push_back(num);
        for (qint32 num : {34, 35, 42, 44, 45})
            all.push_back(num);
        // Of 47 to 78, three numbers are left out, which leaves 29.
        for (qint32 num = 47; num <= 78; ++num) {
            if (num != 56 && num != 68 && num != 74)
                all.push_back(num);
        }
        return all;
    }();
    return numbers;
}

// The first entry with that dbId, or an empty object when there is none; callers test isEmpty() to
// tell an unknown id.
QJsonObject StandinWorld::find(const QString &listKey, qint32 dbId) const
{
    for (const QJsonValue &item : list(listKey)) {
        if (dbIdOf(item) == dbId)
            return item.toObject();
    }
    return {};
}

// Removes the first entry with that dbId. False means the list held none and the state is
// unchanged, which lets removeErrors report real removals only.
bool StandinWorld::removeFrom(const QString &listKey, qint32 dbId)
{
    QJsonArray items = list(listKey);
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (dbIdOf(items.at(index)) == dbId) {
            items.removeAt(index);
            m_state.insert(listKey, items);
            // Returning at once also matters for the index, since removeAt shifts the later
            // entries down by one.
            return true;
        }
    }
    return false;
}

// One above the highest id in the list, so gaps are not filled: 1, 2 and 5 give 6, and an empty
// list gives 1. The result is at least 1, which leaves 0 free to mean "none". The id is not
// reserved: append the entry before asking for another.
qint32 StandinWorld::nextDbId(const QString &listKey) const
{
    qint32 highest = 0;
    for (const QJsonValue &item : list(listKey))
        highest = std::max(highest, dbIdOf(item));
    return highest + 1;
}

// Puts the longer list back under its key; the caller must have set the dbId already, as
// duplicates are not looked for.
void StandinWorld::append(const QString &listKey, const QJsonObject &item)
{
    QJsonArray items = list(listKey);
    items.append(item);
    m_state.insert(listKey, items);
}

// Signs the user in and answers with its dbId. A known user is marked as connected and reported as
// updated; a new one is added, with its accounts and available drives, and reported as added.
WorldAnswer StandinWorld::signIn(const QJsonObject &params)
{
    // The check is optional: when none is set, the code and verifier are not looked at. Both
    // arrive in base64 and are decoded for it. A refusal comes before any change to the state.
    if (m_signInCheck && !m_signInCheck(fromB64(params.value(QStringLiteral("code"))),
                                        fromB64(params.value(QStringLiteral("codeVerifier")))))
        return refusal(LMC::ExitCode::InvalidToken, LMC::ExitCause::LoginError);
    QJsonObject user = signInUser();
    // A user signing in again is the same user, connected again.
    for (const QJsonValue &known : list(QStringLiteral("users"))) {
        QJsonObject item = known.toObject();
        // Matched on userId, as a user from the sign-in entry may have no dbId yet. Returning from
        // here also keeps the entry's accounts and drives from being added a second time.
        if (item.value(QStringLiteral("userId")) == user.value(QStringLiteral("userId"))) {
            item.insert(QStringLiteral("isConnected"), true);
            replaceIn(QStringLiteral("users"), item);
            return with({{QStringLiteral("userDbId"), dbIdOf(item)}},
                        {signal(SignalNum::USER_UPDATED, {{QStringLiteral("userInfo"), item}})});
        }
    }
    // Must come before the append and the signal, which both carry the user with this id.
    user.insert(QStringLiteral("dbId"), nextDbId(QStringLiteral("users")));
    append(QStringLiteral("users"), user);
    std::vector<PendingSignal> added{signal(SignalNum::USER_ADDED, {{QStringLiteral("userInfo"), user}})};
    // A new user of the sign-in entry comes with its accounts and the drives it may add.
    const QJsonObject entry = m_state.value(QStringLiteral("signIn")).toObject();
    for (const QJsonValue &item : entry.value(QStringLiteral("accounts")).toArray()) {
        QJsonObject account = item.toObject();
        account.insert(QStringLiteral("userDbId"), dbIdOf(user));
        // Asked for anew after each append, so two accounts added to a list whose highest id is 4
        // get 5 and 6.
        account.insert(QStringLiteral("dbId"), nextDbId(QStringLiteral("accounts")));
        append(QStringLiteral("accounts"), account);
        added.push_back(signal(SignalNum::ACCOUNT_ADDED, {{QStringLiteral("accountInfo"), account}}));
    }
    // Available drives are only on offer: they get no dbId and no signal. addSyncOfAvailableDrive
    // turns one into a real drive.
    for (const QJsonValue &item : entry.value(QStringLiteral("availableDrives")).toArray()) {
        QJsonObject drive = item.toObject();
        drive.insert(QStringLiteral("userDbId"), dbIdOf(user));
        append(QStringLiteral("availableDrives"), drive);
    }
    return with({{QStringLiteral("userDbId"), dbIdOf(user)}}, std::move(added));
}

// Builds the drive entry for an offered drive, whose driveId becomes the id here. It only takes
// the next dbId; the caller must append the entry before another drive is built, or both would
// share that id.
QJsonObject StandinWorld::driveOf(const QJsonObject &available, qint32 accountDbId) const
{
    return {{QStringLiteral("dbId"), nextDbId(QStringLiteral("drives"))},
            {QStringLiteral("id"), available.value(QStringLiteral("driveId"))},
            {QStringLiteral("accountDbId"), accountDbId},
            {QStringLiteral("name"), available.value(QStringLiteral("name"))},
            {QStringLiteral("color"), available.value(QStringLiteral("color"))},
            {QStringLiteral("notifications"), true},
            {QStringLiteral("admin"), false},
            {QStringLiteral("maintenance"), false},
            {QStringLiteral("locked"), false},
            {QStringLiteral("accessDenied"), false}};
}

// Adds a synchronisation for a drive that may not be in the world yet. A missing drive is made
// from the offered one, and a missing account before it, because the drive refers to the account's
// dbId.
WorldAnswer StandinWorld::addSyncOfAvailableDrive(const QJsonObject &params)
{
    const QJsonValue userDbId = params.value(QStringLiteral("userDbId"));
    const QJsonValue accountId = params.value(QStringLiteral("accountId"));
    const QJsonValue driveId = params.value(QStringLiteral("driveId"));
    // True when the named fields all equal the given values. The comparison is on JSON values, so
    // the number 5 does not match the string "5".
    const auto matches = [](const QJsonValue &item, std::initializer_list<std::pair<const char *, QJsonValue>> fields) {
        return std::all_of(fields.begin(), fields.end(), [&item](const auto &field) {
            return item.toObject().value(QLatin1String(field.first)) == field.second;
        });
    };
    std::vector<PendingSignal> added;
    qint32 driveDbId = 0;
    for (const QJsonValue &drive : list(QStringLiteral("drives"))) {
        // Matched on the drive's id alone; the user and account are looked at only for a drive not
        // yet added.
        if (matches(drive, {{"id", driveId}}))
            driveDbId = dbIdOf(drive);
    }
    // 0 means that no drive was found, since nextDbId starts at 1.
    if (driveDbId == 0) {
        QJsonObject available;
        for (const QJsonValue &offered : list(QStringLiteral("availableDrives"))) {
            if (matches(offered, {{"userDbId", userDbId}, {"accountId", accountId}, {"driveId", driveId}}))
                available = offered.toObject();
        }
        // A drive neither present nor on offer is refused before an account is created for it.
        if (available.isEmpty())
            return notFound();
        qint32 accountDbId = 0;
        for (const QJsonValue &account : list(QStringLiteral("accounts"))) {
            if (matches(account, {{"userDbId", userDbId}, {"id", accountId}}))
                accountDbId = dbIdOf(account);
        }
        // The account may exist already, through sign-in or an earlier drive. Creating it without
        // this test would list it twice.
        if (accountDbId == 0) {
            const QJsonObject account{{QStringLiteral("userDbId"), userDbId},
                                      {QStringLiteral("dbId"), nextDbId(QStringLiteral("accounts"))},
                                      {QStringLiteral("id"), accountId},
                                      {QStringLiteral("name"), available.value(QStringLiteral("accountName"))}};
            append(QStringLiteral("accounts"), account);
            accountDbId = dbIdOf(account);
            added.push_back(signal(SignalNum::ACCOUNT_ADDED, {{QStringLiteral("accountInfo"), account}}));
        }
        const QJsonObject drive = driveOf(available, accountDbId);
        append(QStringLiteral("drives"), drive);
        driveDbId = dbIdOf(drive);
        added.push_back(signal(SignalNum::DRIVE_ADDED, {{QStringLiteral("driveInfo"), drive}}));
    }
    // The drive is in the state by now, which addSync requires.
    WorldAnswer answer = addSync(params, driveDbId);
    if (answer.code != 0)
        return answer;
    // The synchronisation's signal goes last: account, drive, then synchronisation. Each message
    // thus refers to a parent already announced.
    for (PendingSignal &pending : answer.signalsAfter)
        added.push_back(std::move(pending));
    answer.signalsAfter = std::move(added);
    return answer;
}

// Records a synchronisation of a drive already in the world, with its blacklist, and answers with
// the new entry. The folder fields are stored as they arrive, in base64.
WorldAnswer StandinWorld::addSync(const QJsonObject &params, qint32 driveDbId)
{
    // Tested first, so that an unknown drive leaves no folder and no entry behind.
    if (find(QStringLiteral("drives"), driveDbId).isEmpty())
        return notFound();
    // The engine makes the local folder; the stand-in only in its root.
    m_syncRoot.createFolder(fromB64(params.value(QStringLiteral("localFolderPath"))));
    // This one flag sets both fields below: true gives mode 2, false gives mode 0.
    const bool onDemand = params.value(QStringLiteral("nimbra")).toBool();
    const QJsonObject sync{
        {QStringLiteral("dbId"), nextDbId(QStringLiteral("syncs"))},
        {QStringLiteral("driveDbId"), driveDbId},
        {QStringLiteral("localPath"), params.value(QStringLiteral("localFolderPath"))},
        {QStringLiteral("targetPath"), params.value(QStringLiteral("serverFolderPath"))},
        {QStringLiteral("targetNodeId"), params.value(QStringLiteral("serverFolderNodeId"))},
        {QStringLiteral("supportVfs"), onDemand},
        {QStringLiteral("virtualFileMode"), onDemand ? kVirtualFilesOnDemand : kVirtualFilesOff},
    };
    append(QStringLiteral("syncs"), sync);
    QJsonObject blacklists = m_state.value(QStringLiteral("blacklists")).toObject();
    // Object keys are strings in JSON, so the synchronisation 7 has its list under "7". A request
    // without a blacklist stores an empty one.
    blacklists.insert(QString::number(sync.value(QStringLiteral("dbId")).toInt()),
                      params.value(QStringLiteral("blackList")).toArray());
    m_state.insert(QStringLiteral("blacklists"), blacklists);
    return with({{QStringLiteral("syncInfo"), sync}},
                {signal(SignalNum::SYNC_ADDED, {{QStringLiteral("syncInfo"), sync}})});
}

// Stores the status and reports it with all counters at zero and no step. An unknown
// synchronisation is refused and changes nothing.
WorldAnswer StandinWorld::setSyncStatus(qint32 syncDbId, qint32 status)
{
    if (find(QStringLiteral("syncs"), syncDbId).isEmpty())
        return notFound();
    QJsonObject statuses = m_state.value(QStringLiteral("syncStatus")).toObject();
    // activityTick reads this same entry: a stopped synchronisation is passed over, and one
    // without an entry counts as running.
    statuses.insert(QString::number(syncDbId), status);
    m_state.insert(QStringLiteral("syncStatus"), statuses);
    const QJsonObject progress{
        {QStringLiteral("syncDbId"), syncDbId},
        {QStringLiteral("syncStatus"), status},
        {QStringLiteral("syncStep"), kSyncStepNone},
        {QStringLiteral("SyncProgress"), QJsonObject{{QStringLiteral("currentFile"), 0},
                                                     {QStringLiteral("totalFiles"), 0},
                                                     {QStringLiteral("completedSize"), 0},
                                                     {QStringLiteral("totalSize"), 0},
                                                     {QStringLiteral("estimatedRemainingTime"), 0}}},
    };
    return with({}, {signal(SignalNum::SYNC_PROGRESSINFO, progress)});
}

// Sets the synchronisation running and clears those of its errors whose cause is one of four drive
// conditions; errors with another cause stay. The progress signal comes before the removals.
WorldAnswer StandinWorld::startSync(qint32 syncDbId)
{
    using LMC::ExitCause;
    const QList<qint32> liftedCauses{qint32(ExitCause::DriveWakingUp), qint32(ExitCause::DriveNotRenew),
                                     qint32(ExitCause::DriveMaintenance), qint32(ExitCause::DriveAccessError)};
    QJsonArray lifted;
    for (const QJsonValue &error : list(QStringLiteral("errors"))) {
        const QJsonObject item = error.toObject();
        if (item.value(QStringLiteral("syncDbId")).toInt() == syncDbId &&
            liftedCauses.contains(item.value(QStringLiteral("exitCause")).toInt()))
            lifted.append(item.value(QStringLiteral("dbId")));
    }
    // The errors are removed only after this succeeds, so a refused start leaves them in place.
    WorldAnswer answer = setSyncStatus(syncDbId, kSyncRunning);
    if (answer.code != 0)
        return answer;
    WorldAnswer removal = removeErrors(lifted);
    for (auto &pending : removal.signalsAfter)
        answer.signalsAfter.push_back(std::move(pending));
    return answer;
}

// Removes the listed errors, with one signal for each that was there. Unknown and repeated ids are
// passed over: with error 4 alone in the world, the ids 4, 4 and 9 give one signal. The answer
// succeeds in any case.
WorldAnswer StandinWorld::removeErrors(const QJsonArray &errorDbIds)
{
    std::vector<PendingSignal> removed;
    for (const QJsonValue &id : errorDbIds) {
        if (removeFrom(QStringLiteral("errors"), id.toInt()))
            removed.push_back(signal(SignalNum::UTILITY_ERROR_REMOVED, {{QStringLiteral("errorDbId"), id.toInt()}}));
    }
    return with({}, std::move(removed));
}

namespace {

// Keys shared by the two methods below: the permissions object, the delay at the top level of the
// state, and the three flags inside the object.
const QString kPermissions = QStringLiteral("permissions");
const QString kGrantDelay = QStringLiteral("permissionGrantDelayMs");
const QString kExtensionEnabled = QStringLiteral("nimbraExtEnabled");
const QString kFullDiskAccess = QStringLiteral("fullDiskAccess");
const QString kExtensionFullDiskAccess = QStringLiteral("nimbraExtFullDiskAccess");

} // namespace

// Answers at once and grants nothing itself: it sets a deadline, and the first checkPermissions at
// or after it turns the extension on.
WorldAnswer StandinWorld::installNimbraExtension()
{
    const QJsonValue delay = m_state.value(kGrantDelay);
    // Needs a delay given as a number; without one the flag stays as the state has it. A deadline
    // already set is kept, so repeated calls do not put the grant off.
    if (delay.isDouble() && !m_extensionGrantAt &&
        !m_state.value(kPermissions).toObject().value(kExtensionEnabled).toBool())
        m_extensionGrantAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay.toInteger());
    return with({});
}

// Grants what has fallen due, then answers with the permissions. No timer runs, so a grant shows
// only when this is called. With a delay of 3000 ms, a first check at 0 starts the full disk
// access wait, one at 2999 still finds it missing, and one at 3000 grants it.
WorldAnswer StandinWorld::checkPermissions()
{
    QJsonObject permissions = m_state.value(kPermissions).toObject();
    const auto now = std::chrono::steady_clock::now();
    if (m_extensionGrantAt && *m_extensionGrantAt <= now) {
        permissions.insert(kExtensionEnabled, true);
        // Clearing the deadline lets a later install set a new one, should the flag be off again.
        m_extensionGrantAt.reset();
    }
    if (m_fullDiskGrantAt && *m_fullDiskGrantAt <= now) {
        permissions.insert(kFullDiskAccess, true);
        permissions.insert(kExtensionFullDiskAccess, true);
        m_fullDiskGrantAt.reset();
    }
    const QJsonValue delay = m_state.value(kGrantDelay);
    const bool fullDiskMissing =
        !permissions.value(kFullDiskAccess).toBool() || !permissions.value(kExtensionFullDiskAccess).toBool();
    // Comes after the grants above, so even a delay of 0 takes effect at the next check, not this
    // one. An earlier deadline is kept, or frequent checks would push it back forever.
    if (delay.isDouble() && fullDiskMissing && !m_fullDiskGrantAt)
        m_fullDiskGrantAt = now + std::chrono::milliseconds(delay.toInteger());
    // The grants were made on a copy; without this the next check would lose them, their deadlines
    // being cleared already.
    m_state.insert(kPermissions, permissions);
    return with(permissions);
}

// Answers at once and leaves the whole course of the upload to four spaced signals: running,
// compressing, uploading, then done at 100 or failed at 70.
WorldAnswer StandinWorld::uploadLog()
{
    auto status = [](qint32 state, qint32 percentage) {
        return signal(SignalNum::UTILITY_LOG_UPLOAD_STATUS_UPDATED,
                      {{QStringLiteral("state"), state}, {QStringLiteral("percentage"), percentage}});
    };
    WorldAnswer answer =
        with({}, {status(kLogUploadRunning, 10), status(kLogUploadCompressing, 40), status(kLogUploadUploading, 70),
                  m_logUploadsFail ? status(kLogUploadFailed, 70) : status(kLogUploadDone, 100)});
    answer.sequence = kLogUploadSequence;
    const QJsonValue step = m_state.value(QStringLiteral("logUploadStepMs"));
    // A world's own delay counts only when it is a number, 0 included. The default of 700 ms puts
    // three gaps, 2100 ms, between the first status and the last.
    answer.signalSpacingMs = step.isDouble() ? step.toInteger() : kDefaultLogUploadStepMs;
    return answer;
}

// An empty id stands for the root, which is the first node without a parent. In a world with no
// such node the empty id comes back.
QString StandinWorld::nodeIdOrRoot(const QString &nodeId) const
{
    if (!nodeId.isEmpty())
        return nodeId;
    for (const QJsonValue &node : list(QStringLiteral("nodes"))) {
        if (node.toObject().value(QStringLiteral("parentNodeId")).toString().isEmpty())
            return node.toObject().value(QStringLiteral("nodeId")).toString();
    }
    return nodeId;
}

// Answers either with the node itself or with its direct children; deeper folders take a request
// of their own.
WorldAnswer StandinWorld::nodeAnswer(const QString &requested, bool subfolders)
{
    const QString nodeId = nodeIdOrRoot(requested);
    const QJsonArray nodes = list(QStringLiteral("nodes"));
    if (subfolders) {
        QJsonArray children;
        for (const QJsonValue &node : nodes) {
            if (node.toObject().value(QStringLiteral("parentNodeId")).toString() == nodeId)
                children.append(node);
        }
        // A node without children, or an unknown one, gives an empty list here, whereas asking for
        // an unknown node itself is refused.
        return with({{QStringLiteral("nodeSubFolderInfoList"), children}});
    }
    for (const QJsonValue &node : nodes) {
        if (node.toObject().value(QStringLiteral("nodeId")).toString() == nodeId)
            return with({{QStringLiteral("nodeInfo"), node}});
    }
    return notFound();
}

// Looks up one side of a conflict by synchronisation, relative path and replica side together. The
// answer carries three fields only, leaving out those used for the match.
WorldAnswer StandinWorld::conflictDetails(const QJsonObject &params) const
{
    for (const QJsonValue &entry : list(QStringLiteral("conflictDetails"))) {
        const QJsonObject side = entry.toObject();
        if (side.value(QStringLiteral("syncDbId")) == params.value(QStringLiteral("syncDbId")) &&
            fromB64(side.value(QStringLiteral("relativePath"))) ==
                fromB64(params.value(QStringLiteral("relativePath"))) &&
            side.value(QStringLiteral("replicaSide")) == params.value(QStringLiteral("replicaSide")))
            return with({{QStringLiteral("nodeConflictInfo"),
                          QJsonObject{{QStringLiteral("authorName"), side.value(QStringLiteral("authorName"))},
                                      {QStringLiteral("fileSize"), side.value(QStringLiteral("fileSize"))},
                                      {QStringLiteral("lastModificationDate"),
                                       side.value(QStringLiteral("lastModificationDate"))}}}});
    }
    return notFound();
}

// Puts the item in place of the entry with the same dbId, keeping its position. When no entry
// matches, the list stays as it was: the item is not added.
void StandinWorld::replaceIn(const QString &listKey, const QJsonObject &item)
{
    QJsonArray items = list(listKey);
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (dbIdOf(items.at(index)) == dbIdOf(item))
            items.replace(index, item);
    }
    m_state.insert(listKey, items);
}

// Walks the path down from the parent, reusing folders that exist and creating the others, and
// returns the id of the last one. An empty path creates nothing and returns the parent, or the
// root for an empty parent.
QString StandinWorld::createFolders(const QString &parentNodeId, const QString &relativePath)
{
    QJsonArray nodes = list(QStringLiteral("nodes"));
    QString parent = nodeIdOrRoot(parentNodeId);
    QString parentPath;
    for (const QJsonValue &node : nodes) {
        if (node.toObject().value(QStringLiteral("nodeId")).toString() == parent)
            parentPath = fromB64(node.toObject().value(QStringLiteral("path")));
    }
    // Skipping empty parts makes "a//b/" the same as "a/b", and a leading slash has no effect.
    for (const QString &name : relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString path = parentPath + QLatin1Char('/') + name;
        QString existing;
        // Searches the local array, which also holds the folders made earlier in this call. Names
        // are compared decoded and exactly, and only under the current parent, so "x/a" and "y/a"
        // stay apart.
        for (const QJsonValue &node : nodes) {
            const QJsonObject item = node.toObject();
            if (item.value(QStringLiteral("parentNodeId")).toString() == parent &&
                fromB64(item.value(QStringLiteral("name"))) == name)
                existing = item.value(QStringLiteral("nodeId")).toString();
        }
        if (existing.isEmpty()) {
            // Numbered by the length the list will have: with 12 nodes, creating "a/b" makes
            // created-13 and then created-14.
            existing = b64(QStringLiteral("created-%1").arg(nodes.size() + 1));
            nodes.append(QJsonObject{{QStringLiteral("nodeId"), existing},
                                     {QStringLiteral("parentNodeId"), parent},
                                     {QStringLiteral("name"), b64(name)},
                                     {QStringLiteral("path"), b64(path)},
                                     {QStringLiteral("modtime"), 1767225600},
                                     {QStringLiteral("size"), 0},
                                     {QStringLiteral("accessDenied"), false}});
        }
        // The folder found or made is the parent of the next part.
        parent = existing;
        parentPath = path;
    }
    m_state.insert(QStringLiteral("nodes"), nodes);
    return parent;
}

// Returns the signals of one step, and moves one synchronisation at most: the loop returns at the
// first that is not stopped.
std::vector<PendingSignal> StandinWorld::activityTick()
{
    // Each tick moves the first synchronisation that is not stopped one file further, and
    // reports the file it finished; after ten files it rests idle for a round, then starts over.
    const QJsonObject statuses = m_state.value(QStringLiteral("syncStatus")).toObject();
    for (const QJsonValue &sync : list(QStringLiteral("syncs"))) {
        const qint32 syncDbId = dbIdOf(sync);
        // When they are all stopped the counter does not advance, so the activity goes on later
        // from the same row.
        if (statuses.value(QString::number(syncDbId)).toInt(kSyncRunning) == kSyncStopped)
            continue;
        // Runs from 0 to 10, where 10 is the idle round. The counter is shared by the
        // synchronisations, not kept for each. At 3, the progress below shows 3 of 10 files, 12288
        // of 40960 bytes and 7 left.
        const qint64 done = static_cast<qint64>(m_activityStep++ % (kActivityFiles + 1));
        const bool idle = done == kActivityFiles;
        const QJsonObject progress{{QStringLiteral("syncDbId"), syncDbId},
                                   {QStringLiteral("syncStatus"), idle ? kSyncIdle : kSyncRunning},
                                   {QStringLiteral("syncStep"), idle ? kSyncStepNone : kSyncStepWorking},
                                   {QStringLiteral("SyncProgress"),
                                    QJsonObject{{QStringLiteral("currentFile"), done},
                                                {QStringLiteral("totalFiles"), kActivityFiles},
                                                {QStringLiteral("completedSize"), done * kActivityFileSize},
                                                {QStringLiteral("totalSize"), kActivityFiles * kActivityFileSize},
                                                {QStringLiteral("estimatedRemainingTime"), kActivityFiles - done}}}};
        std::vector<PendingSignal> tick{signal(SignalNum::SYNC_PROGRESSINFO, progress)};
        // The pass ends: the transfers it left in progress are done.
        if (idle) {
            // The step of this idle round, as the counter has already been raised.
            const qint64 lastOfPass = qint64(m_activityStep) - 1;
            for (const qint64 kind : {kFirstTransferRow, kFirstTransferRow + 1}) {
                // The operation id must be the one the row was reported under. In the first pass,
                // counted from step 0, row 2 went out with id 3; at the idle step 10 this gives 10
                // - 10 + 1 + 2 = 3 again.
                QJsonObject item = activityItem(kind, lastOfPass - kActivityFiles + 1 + kind);
                item.insert(QStringLiteral("status"), kItemStatusDone);
                item.insert(QStringLiteral("progress"), 100);
                tick.push_back(signal(SignalNum::SYNC_COMPLETEDITEM,
                                      {{QStringLiteral("syncDbId"), syncDbId}, {QStringLiteral("itemInfo"), item}}));
            }
        }
        if (!idle) {
            // The raised counter serves as the operation id, so ids start at 1 and go on rising
            // from pass to pass.
            tick.push_back(signal(SignalNum::SYNC_COMPLETEDITEM,
                                  {{QStringLiteral("syncDbId"), syncDbId},
                                   {QStringLiteral("itemInfo"), activityItem(done, qint64(m_activityStep))}}));
        }
        return tick;
    }
    return {};
}

// Builds the wire item for a row of the table. The caller chooses the operation id, which is how a
// later report can refer to the same operation.
QJsonObject StandinWorld::activityItem(qint64 kind, qint64 operationId)
{
    // The kind may exceed the table and wraps round: 12 uses row 2. It must not be negative.
    const ActivityRowKind &row = kActivityRows[kind % kActivityFiles];
    return {{QStringLiteral("operationId"), operationId},
            {QStringLiteral("type"), qint32(row.type)},
            {QStringLiteral("path"), b64(QString::fromLatin1(row.path))},
            {QStringLiteral("newPath"), b64(QString::fromLatin1(row.newPath))},
            {QStringLiteral("localNodeId"), b64(QStringLiteral("L-%1").arg(kind))},
            {QStringLiteral("remoteNodeId"), b64(QStringLiteral("R-%1").arg(kind))},
            {QStringLiteral("direction"), row.direction},
            {QStringLiteral("instruction"), row.instruction},
            {QStringLiteral("status"), row.status},
            {QStringLiteral("conflict"), 0},
            {QStringLiteral("inconsistency"), 0},
            {QStringLiteral("cancelType"), 0},
            {QStringLiteral("size"), row.size},
            {QStringLiteral("progress"), row.progress},
            {QStringLiteral("error"), QString()}};
}

// The items that fill the activity in advance, all for the first synchronisation in the list,
// whatever its status. Nothing is seeded when no rows are asked for or the world has no
// synchronisation.
std::vector<PendingSignal> StandinWorld::seededActivity() const
{
    const QJsonArray syncs = list(QStringLiteral("syncs"));
    if (m_seededRows <= 0 || syncs.isEmpty())
        return {};
    const qint32 syncDbId = dbIdOf(syncs.first());
    std::vector<PendingSignal> items;
    items.reserve(std::size_t(m_seededRows));
    // The rows repeat every ten items, while the operation ids keep rising from 1000000, so 25
    // items end at 1000024.
    for (qint64 index = 0; index < m_seededRows; ++index)
        items.push_back(signal(SignalNum::SYNC_COMPLETEDITEM,
                               {{QStringLiteral("syncDbId"), syncDbId},
                                {QStringLiteral("itemInfo"), activityItem(index, kSeededOperationIds + index)}}));
    return items;
}

} // namespace LumoraStandin
