#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCExportedInterface.h"
#include "LumoraCore/ServerBridge/XPC/XPCGuiProtocol.h"
#include "Platform/Ipc/PeerLinks.h"
#include "tools/EngineStandin/FaultScript.h"
#include "tools/EngineStandin/StandinWorld.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <optional>

namespace LumoraStandin {

// The engine: answers each request from the world, exactly once and with "params" unless a
// fault says otherwise, then reports the change through signals; pushes demo activity.
class StandinEngine final : public QObject, public Lumora::XPCGuiProtocol {
    Q_OBJECT

public:
    struct Options {
        qint64 activityIntervalMs = 2000;
        // A signal pushed once to each front end that connects (the hand-off's screen).
        std::optional<qint32> greetingSignal;
    };

    StandinEngine(const QString &socketPath, StandinWorld world, FaultScript faults, Options options);

    void processQuery(const QByteArray &data, Callback callback) override;

    void pushSignal(qint32 num, const QJsonObject &params);
    // Drops every front end's link, as when the engine's side of the channel goes away.
    void dropLinks();

Q_SIGNALS:
    void quitRequested();

private:
    void reply(qint32 id, qint32 num, Callback callback, std::optional<RequestFault> fault);
    void scheduleSignalFaults();
    void sendRaw(const QByteArray &payload);
    void pushAnswerSignals(const WorldAnswer &outcome, std::vector<PendingSignal> signalsAfter);

    StandinWorld m_world;
    FaultScript m_faults;
    Options m_options;
    Lumora::XPCExportedInterface m_interface;
    Platform::PeerLinks m_links;
    QTimer m_activity;
    qint32 m_nextSignalId = 1;
    bool m_signalFaultsScheduled = false;
    // Per sequence, the generation its pending signals must still belong to when they are due.
    std::map<QString, quint64> m_sequenceGenerations;
    // Requests a fault keeps unanswered: holding the callbacks keeps their callers waiting.
    std::vector<Callback> m_unanswered;
};

} // namespace LumoraStandin
