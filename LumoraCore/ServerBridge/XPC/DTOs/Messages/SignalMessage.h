#pragma once

#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <exception>

namespace Lumora {

// A signal pushed by the engine: {"id", "num", "params"}.
template <class Body>
struct SignalMessage {
    qint32 id = 0;
    SignalNum num = SignalNum::Unknown;
    Body body{};

    static SignalMessage decode(const JsonReader &json)
    {
        return SignalMessage{json.read<qint32>("id"), json.read<SignalNum>("num"), json.read<Body>("params")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("id", id);
        json.write("num", num);
        json.write("params", body);
    }

    // Secret fields of the body are redacted.
    QString description() const
    {
        return QStringLiteral("SignalMessage(id: %1, num: %2, body: %3)")
            .arg(QString::number(id), Lumora::description(num), describeJson<Body>(body));
    }
};

// A signal number the envelope's reader does not support. Nothing throws it at present: the
// signal handler reports unsupported numbers with its own error.
class SignalMessageError : public std::exception {
public:
    static SignalMessageError signalNotSupported(SignalNum num) { return SignalMessageError(num); }

    SignalNum num() const { return m_num; }
    const char *what() const noexcept override { return "signalNotSupported"; }

private:
    explicit SignalMessageError(SignalNum num) : m_num(num) {}

    SignalNum m_num;
};

} // namespace Lumora
