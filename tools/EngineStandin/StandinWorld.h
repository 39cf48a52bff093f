#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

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
};

// The engine's state, held in its wire form (texts Base64-coded as on the channel), seeded from
// a JSON file. A change made by a request reaches the front end only through the signals of
// the answer, never through the reply.
class StandinWorld {
public:
    // Throws std::runtime_error when the seed is not a JSON object.
    static StandinWorld fromJson(const QByteArray &seed);

    WorldAnswer answer(qint32 num, const QJsonObject &params);

    // Demo activity: the next progress and completed-item signals of a running synchronisation.
    std::vector<PendingSignal> activityTick();

    // The request numbers answered from the world; any other number is refused with a code.
    static const std::vector<qint32> &answeredRequests();

    const QJsonObject &state() const { return m_state; }

private:
    explicit StandinWorld(QJsonObject state) : m_state(std::move(state)) {}

    QJsonArray list(const QString &key) const { return m_state.value(key).toArray(); }
    QJsonObject find(const QString &listKey, qint32 dbId) const;
    bool removeFrom(const QString &listKey, qint32 dbId);
    void replaceIn(const QString &listKey, const QJsonObject &item);
    // Creates each missing folder of relativePath below parentNodeId; the deepest folder's id.
    QString createFolders(const QString &parentNodeId, const QString &relativePath);
    qint32 nextDbId(const QString &listKey) const;

    WorldAnswer addSync(const QJsonObject &params, qint32 driveDbId);
    WorldAnswer setSyncStatus(qint32 syncDbId, qint32 status);
    // A start lifts what a restart can lift: waking up, not renewed, maintenance, access denied.
    WorldAnswer startSync(qint32 syncDbId);
    WorldAnswer removeErrors(const QJsonArray &errorDbIds);
    WorldAnswer uploadLog();
    WorldAnswer nodeAnswer(const QString &nodeId, bool subfolders);

    QJsonObject m_state;
    quint64 m_activityStep = 0;
};

} // namespace LumoraStandin
