#pragma once

#include "tools/EngineStandin/StandinSyncRoot.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace LumoraStandin {

// One signal the engine pushes: its number and its body.
struct PendingSignal {
    qint32 num = 0;
    QJsonObject params;
};

// What a request came to: the reply (code, cause, body), the signals that report the change it
// made, and whether the engine ends after answering.
struct WorldAnswer {
    enum class Then { KeepRunning, Quit, Crash };

    qint32 code = 0;
    qint32 cause = 0;
    QJsonObject params;
    std::vector<PendingSignal> signalsAfter;
    Then then = Then::KeepRunning;
    // A sequence the signals belong to: paced by the world's own delay between them (none: all at
    // once), each superseding the sequence's earlier signals still pending.
    QString sequence;
    qint64 signalSpacingMs = 0;
    // A sequence whose pending signals this answer stops before its own are sent.
    QString stopsSequence;
};

// The engine's state, held in its wire form (texts Base64-coded as on the channel), seeded from
// a world file. A change made by a request reaches the front end only through the signals of
// the answer, never through the reply. Synchronisation folders the world names relatively are
// placed, and created, in the synchronisation root.
class StandinWorld {
public:
    // Whether a sign-in's code and verifier are good; taken once.
    using SignInCheck = std::function<bool(const QString &code, const QString &verifier)>;

    StandinWorld(QJsonObject state, StandinSyncRoot syncRoot);

    WorldAnswer answer(qint32 num, const QJsonObject &params);

    // Demo activity: the next progress and completed-item signals of a running synchronisation.
    // The items go round ten kinds of row: up, down, in progress with and without a progress
    // value, failed, renamed, removed, a folder, an item at the folder's root, an empty file.
    std::vector<PendingSignal> activityTick();
    // Items of the first synchronisation sent after each answer of its list, so that a front end
    // starts with that many rows (of the same kinds, on the same files).
    void seedActivity(qint64 rows) { m_seededRows = rows; }
    // From now on every log upload ends in failure.
    void failLogUploads() { m_logUploadsFail = true; }

    // The request numbers answered from the world; any other number is refused with a code.
    static const std::vector<qint32> &answeredRequests();

    const QJsonObject &state() const { return m_state; }
    // The user a sign-in adds or connects again. The world's "signIn" entry names either an
    // existing user ("userDbId") or a new one ("user") with its "accounts" and "availableDrives",
    // which take the new user's id; without it, the world's "signInUser" or a new user of its own.
    QJsonObject signInUser() const;
    // From now on a sign-in (LOGIN_REQUESTTOKEN) needs a code that passes the check.
    void requireSignIn(SignInCheck check) { m_signInCheck = std::move(check); }

private:
    QJsonArray list(const QString &key) const { return m_state.value(key).toArray(); }
    QJsonObject find(const QString &listKey, qint32 dbId) const;
    bool removeFrom(const QString &listKey, qint32 dbId);
    void replaceIn(const QString &listKey, const QJsonObject &item);
    void append(const QString &listKey, const QJsonObject &item);
    // Creates each missing folder of relativePath below parentNodeId; the deepest folder's id.
    QString createFolders(const QString &parentNodeId, const QString &relativePath);
    qint32 nextDbId(const QString &listKey) const;

    // Rewrites the synchronisations' relative folders as paths in the root and creates them,
    // with the files the errors and the demo activity name in them.
    void placeInSyncRoot();
    QStringList synchronisedFolders() const;
    // Off for a folder under one of the paths the world lists as unable to keep files online
    // ("onDemandUnsupportedPaths", relative ones in the root), else on demand.
    qint32 bestVirtualFileMode(const QString &path) const;

    WorldAnswer signIn(const QJsonObject &params);
    WorldAnswer addSync(const QJsonObject &params, qint32 driveDbId);
    // SYNC_ADD: a drive the user has, or one of their available drives, added with its account
    // when missing.
    WorldAnswer addSyncOfAvailableDrive(const QJsonObject &params);
    // The user's drive made of an available drive, in the account with that database id.
    QJsonObject driveOf(const QJsonObject &available, qint32 accountDbId) const;
    WorldAnswer setSyncStatus(qint32 syncDbId, qint32 status);
    // A start lifts what a restart can lift: waking up, not renewed, maintenance, access denied.
    WorldAnswer startSync(qint32 syncDbId);
    WorldAnswer removeErrors(const QJsonArray &errorDbIds);
    WorldAnswer uploadLog();
    // With "permissionGrantDelayMs" in the world, the extension becomes enabled that long after
    // its install is asked for, and full disk access that long after a check found it missing;
    // a grant is applied by the first check after its time. Without it nothing is ever granted.
    WorldAnswer installNimbraExtension();
    WorldAnswer checkPermissions();
    // An empty node id stands for the drive's root folder.
    QString nodeIdOrRoot(const QString &nodeId) const;
    WorldAnswer nodeAnswer(const QString &nodeId, bool subfolders);
    WorldAnswer conflictDetails(const QJsonObject &params) const;
    // DRIVE_SEARCH: the synchronisation's search items whose name holds the text, a page at a
    // time ("searchPaging": "pageSize", and "emptyPagesBefore" each page).
    WorldAnswer driveSearch(const QJsonObject &params) const;
    // The synchronisation's search items that are on this computer, made in its folder.
    void placeSearchItems(qint32 syncDbId, const QString &folder) const;

    QJsonObject m_state;
    StandinSyncRoot m_syncRoot;
    SignInCheck m_signInCheck;
    // The item of one kind of row for a synchronisation, under its operation id.
    static QJsonObject activityItem(qint64 kind, qint64 operationId);
    std::vector<PendingSignal> seededActivity() const;

    using Instant = std::chrono::steady_clock::time_point;
    std::optional<Instant> m_extensionGrantAt;
    std::optional<Instant> m_fullDiskGrantAt;

    quint64 m_activityStep = 0;
    qint64 m_seededRows = 0;
    bool m_logUploadsFail = false;
};

} // namespace LumoraStandin
