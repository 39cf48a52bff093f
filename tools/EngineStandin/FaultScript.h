#pragma once

#include "tools/EngineStandin/StandinWorld.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace LumoraStandin {

// What to do wrong with the requests of one number (or of every number, under "*").
struct RequestFault {
    qint64 delayMs = 0;
    bool noReply = false;
    std::optional<qint32> code;
    std::optional<qint32> cause;
    bool malformedReply = false;
    bool emptyReply = false;
    bool missingParams = false;
    bool dropConnection = false;
    bool crash = false;
    // Signals pushed after the world's answer and its own signals, whatever the world holds: a
    // signal the world would never send, such as one about an object it does not know.
    std::vector<PendingSignal> push;
    // How many requests it applies to; none: all of them.
    std::optional<int> times;
};

// A signal fault, sent on its own a while after start-up.
struct SignalFault {
    enum class Kind { Malformed, Unknown, Burst, Scripted };
    Kind kind = Kind::Malformed;
    qint64 afterMs = 0;
    int count = 1;
    // The signal a scripted entry sends, exactly as written: {"signal": 28, "params": {...}}.
    PendingSignal scripted;
};

// The faults of one run, read from a small JSON file:
// {"registerDelayMs": 500,
//  "requests": {"13": {"delayMs": 200, "code": 4, "cause": 3}, "*": {"noReply": true, "times": 1},
//               "60": {"push": [{"num": 28, "params": {"errorInfo": {"dbId": 9, "syncDbId": 99}}}]}},
//  "signals": [{"kind": "burst", "afterMs": 100, "count": 200}],
//  "dropAfterMs": 1000, "crashAfterMs": 2000, "agentDropAfterMs": 3000, "logUploadFails": true}
// Request fault keys: delayMs, noReply, code, cause, malformed, empty, missingParams, drop,
// crash, push, times. Signal kinds: malformed, unknown, burst; an entry with a "signal" number
// instead of a kind is scripted: {"signal": 28, "params": {...}, "afterMs": 500}.
class FaultScript {
public:
    // Throws std::runtime_error on a file that is not such a script.
    static FaultScript fromJson(const QByteArray &script);

    // The fault for the next request of num, counting it against its "times"; none when the
    // request is answered as the world says.
    std::optional<RequestFault> takeFault(qint32 num);

    qint64 registerDelayMs = 0;
    std::optional<qint64> dropAfterMs;
    std::optional<qint64> crashAfterMs;
    // Closes the agent's links to the front ends while the engine keeps running.
    std::optional<qint64> agentDropAfterMs;
    std::vector<SignalFault> signalFaults;
    // Every log upload ends in failure (state 4) instead of success.
    bool logUploadFails = false;

private:
    std::map<QString, RequestFault> m_requests;
};

} // namespace LumoraStandin
