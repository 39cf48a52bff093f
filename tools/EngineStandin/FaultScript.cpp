/*
 * Turns the JSON fault script into typed faults, then hands out request faults one request at a
 * time. Parsing goes from the root through one helper for requests and one for signals, and
 * whatever they reject ends in a std::runtime_error. Afterwards takeFault counts down the stored
 * "times", so the script object changes as it is used and its callers share those counts.
 */
#include "tools/EngineStandin/FaultScript.h"
#include "tools/EngineStandin/StandinJson.h"

#include <QJsonArray>

#include <stdexcept>

namespace LumoraStandin {

namespace {

[[noreturn]] void invalid(const QString &why)
{
    throw std::runtime_error("fault script: " + why.toStdString());
}

// Names are checked strictly but values loosely: a misspelt key throws, while a value of the wrong
// type falls back to Qt's default, such as 0 or false. The key serves only the error messages.
RequestFault requestFault(const QString &key, const QJsonObject &object)
{
    static const QStringList known{
        QStringLiteral("delayMs"),       QStringLiteral("noReply"),   QStringLiteral("code"),
        QStringLiteral("cause"),         QStringLiteral("malformed"), QStringLiteral("empty"),
        QStringLiteral("missingParams"), QStringLiteral("drop"),      QStringLiteral("crash"),
        QStringLiteral("push"),          QStringLiteral("times")};
    for (const QString &name : object.keys()) {
        if (!known.contains(name))
            invalid(QStringLiteral("unknown key \"%1\" for request %2").arg(name, key));
    }
    RequestFault fault;
    fault.delayMs = object.value(QStringLiteral("delayMs")).toInteger();
    fault.noReply = object.value(QStringLiteral("noReply")).toBool();
    // Presence is tested apart from the value, so "code": 0 is a set code and not the same as
    // leaving it out.
    if (object.contains(QStringLiteral("code")))
        fault.code = object.value(QStringLiteral("code")).toInt();
    if (object.contains(QStringLiteral("cause")))
        fault.cause = object.value(QStringLiteral("cause")).toInt();
    fault.malformedReply = object.value(QStringLiteral("malformed")).toBool();
    fault.emptyReply = object.value(QStringLiteral("empty")).toBool();
    fault.missingParams = object.value(QStringLiteral("missingParams")).toBool();
    fault.dropConnection = object.value(QStringLiteral("drop")).toBool();
    fault.crash = object.value(QStringLiteral("crash")).toBool();
    for (const QJsonValue &item : object.value(QStringLiteral("push")).toArray()) {
        const QJsonObject signal = item.toObject();
        if (!signal.value(QStringLiteral("num")).isDouble())
            invalid(QStringLiteral("a signal to push for request %1 has no number").arg(key));
        fault.push.push_back(
            {signal.value(QStringLiteral("num")).toInt(), signal.value(QStringLiteral("params")).toObject()});
    }
    // Left out means no limit, whereas "times": 0 makes an entry that takeFault passes over from
    // the start.
    if (object.contains(QStringLiteral("times")))
        fault.times = object.value(QStringLiteral("times")).toInt();
    return fault;
}

// A "signal" member decides the form: with it the entry is scripted and its "kind" is ignored.
// Without it a missing "kind" reads as an empty string, matches nothing and throws.
SignalFault signalFault(const QJsonObject &object)
{
    if (object.contains(QStringLiteral("signal"))) {
        if (!object.value(QStringLiteral("signal")).isDouble())
            invalid(QStringLiteral("a scripted signal's number is not a number"));
        SignalFault scripted;
        scripted.kind = SignalFault::Kind::Scripted;
        scripted.afterMs = object.value(QStringLiteral("afterMs")).toInteger();
        scripted.count = object.value(QStringLiteral("count")).toInt(1);
        scripted.scripted = {object.value(QStringLiteral("signal")).toInt(),
                             object.value(QStringLiteral("params")).toObject()};
        return scripted;
    }
    static const std::map<QString, SignalFault::Kind> kinds{{QStringLiteral("malformed"), SignalFault::Kind::Malformed},
                                                            {QStringLiteral("unknown"), SignalFault::Kind::Unknown},
                                                            {QStringLiteral("burst"), SignalFault::Kind::Burst}};
    const auto kind = kinds.find(object.value(QStringLiteral("kind")).toString());
    if (kind == kinds.end())
        invalid(QStringLiteral("unknown signal fault kind"));
    return {kind->second, object.value(QStringLiteral("afterMs")).toInteger(),
            object.value(QStringLiteral("count")).toInt(1)};
}

} // namespace

FaultScript FaultScript::fromJson(const QByteArray &script)
{
    // Signals pushed by the script carry their numbers exactly, as the world's do.
    const std::optional<QJsonObject> document = StandinJson::parseObject(script);
    if (!document)
        invalid(QStringLiteral("not a JSON object"));
    const QJsonObject &root = *document;
    // Members of the root that aren't read here are ignored, unlike those of a request entry.
    FaultScript faults;
    faults.registerDelayMs = root.value(QStringLiteral("registerDelayMs")).toInteger();
    faults.logUploadFails = root.value(QStringLiteral("logUploadFails")).toBool();
    if (root.contains(QStringLiteral("dropAfterMs")))
        faults.dropAfterMs = root.value(QStringLiteral("dropAfterMs")).toInteger();
    if (root.contains(QStringLiteral("crashAfterMs")))
        faults.crashAfterMs = root.value(QStringLiteral("crashAfterMs")).toInteger();
    if (root.contains(QStringLiteral("agentDropAfterMs")))
        faults.agentDropAfterMs = root.value(QStringLiteral("agentDropAfterMs")).toInteger();
    const QJsonObject requests = root.value(QStringLiteral("requests")).toObject();
    for (auto entry = requests.begin(); entry != requests.end(); ++entry)
        faults.m_requests.emplace(entry.key(), requestFault(entry.key(), entry.value().toObject()));
    for (const QJsonValue &item : root.value(QStringLiteral("signals")).toArray())
        faults.signalFaults.push_back(signalFault(item.toObject()));
    return faults;
}

// Looks under the exact number before "*", and only the entry returned is counted. With "13" at
// times 1 beside an unlimited "*", the first request 13 gets its own fault and the second gets the
// one under "*". An empty entry, "13": {}, still matches and so keeps 13 away from "*".
std::optional<RequestFault> FaultScript::takeFault(qint32 num)
{
    for (const QString &key : {QString::number(num), QStringLiteral("*")}) {
        auto found = m_requests.find(key);
        if (found == m_requests.end())
            continue;
        RequestFault &fault = found->second;
        // A used-up entry is skipped rather than ending the search, which lets "*" take over.
        if (fault.times && *fault.times <= 0)
            continue;
        if (fault.times)
            --*fault.times;
        // The copy is made after the countdown, so its "times" holds what is left: 0 on the last
        // use.
        return fault;
    }
    return std::nullopt;
}

} // namespace LumoraStandin
