/*
 * Answers JSON requests from a simulated world and bends those answers as a fault script demands.
 * processQuery() checks the envelope, applies the faults that prevent a reply, then runs or delays
 * a closure that replies and hands the resulting signals to pushAnswerSignals(). Signals leave
 * through pushSignal() and sendRaw() to all open links, numbered from one shared counter. Timers
 * drive the activity, the scripted faults and the delayed replies, so the engine needs a running
 * Qt event loop.
 */
#include "tools/EngineStandin/StandinEngine.h"

#include "LumoraCore/Models/Engine/ExitCause.h"
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"
#include "LumoraCore/ServerBridge/XPC/XPCGuiRemoteProtocol.h"
#include "tools/EngineStandin/StandinJson.h"
#include "tools/EngineStandin/StandinLog.h"

#include <csignal>

namespace LumoraStandin {

namespace {

// A number the signal table leaves without a name.
constexpr qint32 kUnnamedSignal = 10;

// SIGKILL cannot be caught, so no handler or destructor runs and peers see the process vanish. The
// abort() keeps the noreturn promise should raise() come back.
[[noreturn]] void crashNow()
{
    qCWarning(standinLog) << "crashing as asked";
    std::raise(SIGKILL);
    std::abort();
}

// Without params the key is left out altogether, which differs from passing an empty object,
// written as "params": {}.
QByteArray callbackEnvelope(qint32 id, qint32 code, qint32 cause, const std::optional<QJsonObject> &params)
{
    QJsonObject envelope{{QStringLiteral("id"), id}, {QStringLiteral("code"), code}, {QStringLiteral("cause"), cause}};
    if (params)
        envelope.insert(QStringLiteral("params"), *params);
    return StandinJson::serialize(envelope);
}

} // namespace

StandinEngine::StandinEngine(const QString &socketPath, StandinWorld world, FaultScript faults, Options options)
    : m_world(std::move(world)), m_faults(std::move(faults)), m_options(options), m_interface(exportedInterface(*this)),
      m_links(socketPath, m_interface, [this](Platform::IpcConnection &) {
          // Signal faults count from the first front end's arrival, so that they reach one.
          if (!m_signalFaultsScheduled) {
              m_signalFaultsScheduled = true;
              scheduleSignalFaults();
          }
          if (m_options.greetingSignal)
              QTimer::singleShot(0, this, [this] { pushSignal(*m_options.greetingSignal, {}); });
      })
{
    qCInfo(standinLog) << "engine listening on" << socketPath;
    if (m_faults.logUploadFails)
        m_world.failLogUploads();
    // An interval of zero or less leaves the timer stopped; a Burst fault can still draw activity
    // from the world.
    if (m_options.activityIntervalMs > 0) {
        m_activity.setInterval(static_cast<int>(m_options.activityIntervalMs));
        connect(&m_activity, &QTimer::timeout, this, [this] {
            for (const PendingSignal &signal : m_world.activityTick())
                pushSignal(signal.num, signal.params);
        });
        m_activity.start();
    }
    // This delay and the crash delay count from construction, unlike the signal faults, which wait
    // for the first front end.
    if (m_faults.dropAfterMs)
        QTimer::singleShot(static_cast<int>(*m_faults.dropAfterMs), this, [this] { dropLinks(); });
    if (m_faults.crashAfterMs)
        QTimer::singleShot(static_cast<int>(*m_faults.crashAfterMs), this, [] { crashNow(); });
}

void StandinEngine::processQuery(const QByteArray &data, Callback callback)
{
    const std::optional<QJsonObject> request = StandinJson::parseObject(data);
    // Unparsable bytes become an empty envelope, so id and num read as 0 and the refusal below
    // carries id 0.
    const QJsonObject envelope = request.value_or(QJsonObject{});
    const qint32 id = envelope.value(QStringLiteral("id")).toInt();
    const qint32 num = envelope.value(QStringLiteral("num")).toInt();
    // Only the header is logged: bodies may carry the proxy password or a login code.
    qCInfo(standinLog).noquote() << "request" << num << Lumora::description(static_cast<Lumora::RequestNum>(num))
                                 << "id" << id;
    if (!request || !envelope.value(QStringLiteral("params")).isObject()) {
        callback(callbackEnvelope(id, static_cast<qint32>(LMC::ExitCode::LogicError),
                                  static_cast<qint32>(LMC::ExitCause::Unknown), QJsonObject{}));
        return;
    }
    // Faults are looked up only for well-formed requests; a rejected one never reaches the script.
    std::optional<RequestFault> fault = m_faults.takeFault(num);
    if (fault && fault->crash)
        crashNow();
    // The drop waits for the event loop, so this handler returns before the links are destroyed.
    if (fault && fault->dropConnection) {
        // The callback is dropped with the link: the caller's call fails, nothing answers it.
        QTimer::singleShot(0, this, [this] { dropLinks(); });
        m_unanswered.push_back(std::move(callback));
        return;
    }
    if (fault && fault->noReply) {
        m_unanswered.push_back(std::move(callback));
        return;
    }
    const QJsonObject params = envelope.value(QStringLiteral("params")).toObject();
    // Everything that can be delayed lives in this closure. The three faults that return early
    // here skip m_world.answer(), so the world stays as it was; missing params and extra signals
    // accompany a real answer instead. The callback is moved in, so the closure is its sole
    // holder.
    auto answer = [this, id, num, params, fault, callback = std::move(callback)]() mutable {
        // Either field alone is enough, and the other becomes 0: a fault with only cause 5 answers
        // code 0, cause 5.
        if (fault && (fault->code || fault->cause)) {
            callback(callbackEnvelope(id, fault->code.value_or(0), fault->cause.value_or(0), QJsonObject{}));
            return;
        }
        if (fault && fault->malformedReply) {
            // The object is cut off after a comma, so the reply carries the right id but does not
            // parse.
            callback(QByteArrayLiteral("{\"id\": ") + QByteArray::number(id) + QByteArrayLiteral(", \"code\": 0,"));
            return;
        }
        if (fault && fault->emptyReply) {
            callback({});
            return;
        }
        WorldAnswer outcome = m_world.answer(num, params);
        const bool withParams = !(fault && fault->missingParams);
        callback(callbackEnvelope(id, outcome.code, outcome.cause,
                                  withParams ? std::optional<QJsonObject>(outcome.params) : std::nullopt));
        // The reply is on its way first; the change follows as signals on the same link.
        std::vector<PendingSignal> signalsAfter = std::move(outcome.signalsAfter);
        // Scripted signals come after the world's own and join the same list. In a spaced sequence
        // they therefore take the next time slots and can be superseded with it.
        if (fault)
            signalsAfter.insert(signalsAfter.end(), fault->push.begin(), fault->push.end());
        QTimer::singleShot(0, this, [this, outcome = std::move(outcome), signalsAfter = std::move(signalsAfter)] {
            pushAnswerSignals(outcome, signalsAfter);
            // Unspaced signals have been pushed by now, and the process gets 100 ms more. Spaced
            // signals due later than that may be lost to the exit.
            if (outcome.then == WorldAnswer::Then::Quit)
                QTimer::singleShot(100, this, [this] { Q_EMIT quitRequested(); });
            else if (outcome.then == WorldAnswer::Then::Crash)
                QTimer::singleShot(100, this, [] { crashNow(); });
        });
    };
    // Faults that crash, drop or withhold the reply have already returned, so the delay does not
    // apply to them.
    const qint64 delay = fault ? fault->delayMs : 0;
    if (delay > 0)
        QTimer::singleShot(static_cast<int>(delay), this, std::move(answer));
    else
        answer();
}

void StandinEngine::pushAnswerSignals(const WorldAnswer &outcome, std::vector<PendingSignal> signalsAfter)
{
    // Raising the generation cancels the named sequence's pending signals without touching their
    // timers: they still fire, but find a different number and send nothing.
    if (!outcome.stopsSequence.isEmpty())
        ++m_sequenceGenerations[outcome.stopsSequence];
    if (outcome.sequence.isEmpty() || outcome.signalSpacingMs <= 0) {
        for (const PendingSignal &signal : signalsAfter)
            pushSignal(signal.num, signal.params);
        return;
    }
    // A new run of the sequence supersedes what is left of the previous one.
    const quint64 generation = ++m_sequenceGenerations[outcome.sequence];
    for (std::size_t index = 0; index < signalsAfter.size(); ++index) {
        // The first signal also waits one interval: with a spacing of 200, three signals are due
        // at 200, 400 and 600 ms.
        const auto due = static_cast<int>(outcome.signalSpacingMs * qint64(index + 1));
        QTimer::singleShot(due, this, [this, signal = signalsAfter[index], sequence = outcome.sequence, generation] {
            // If this run holds generation 1 and a new run or a stop has raised the count to 2,
            // the rest of this run is silent.
            if (m_sequenceGenerations[sequence] == generation)
                pushSignal(signal.num, signal.params);
        });
    }
}

void StandinEngine::pushSignal(qint32 num, const QJsonObject &params)
{
    const QJsonObject envelope{
        {QStringLiteral("id"), m_nextSignalId++}, {QStringLiteral("num"), num}, {QStringLiteral("params"), params}};
    sendRaw(StandinJson::serialize(envelope));
}

// Takes bytes as they are, which lets a malformed signal go out without passing the serializer or
// using up a signal id.
void StandinEngine::sendRaw(const QByteArray &payload)
{
    m_links.sendToAll(QString::fromLatin1(Lumora::XPCGuiRemoteProtocol::kProcessSignalMethod), payload);
}

void StandinEngine::dropLinks()
{
    qCInfo(standinLog) << "dropping the front ends' links";
    m_links.dropAll();
}

void StandinEngine::scheduleSignalFaults()
{
    for (const SignalFault &fault : m_faults.signalFaults) {
        // The fault is copied into the closure. All its repeats go out in one timer callback, so a
        // count of 3 with Burst makes three world ticks back to back, and a count of 0 sends
        // nothing.
        QTimer::singleShot(static_cast<int>(fault.afterMs), this, [this, fault] {
            for (int index = 0; index < fault.count; ++index) {
                switch (fault.kind) {
                case SignalFault::Kind::Malformed:
                    sendRaw(QByteArrayLiteral("{\"id\": 1, \"num\": "));
                    break;
                case SignalFault::Kind::Unknown:
                    pushSignal(kUnnamedSignal, {});
                    break;
                case SignalFault::Kind::Burst:
                    for (const PendingSignal &signal : m_world.activityTick())
                        pushSignal(signal.num, signal.params);
                    break;
                case SignalFault::Kind::Scripted:
                    pushSignal(fault.scripted.num, fault.scripted.params);
                    break;
                }
            }
        });
    }
}

} // namespace LumoraStandin
