#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCExportedInterface.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace Lumora {

class Logger;

// What the engine offers the front end: one request in, one reply out. The implementer calls
// the callback exactly once.
class XPCGuiProtocol {
public:
    static constexpr char kProcessQueryMethod[] = "processQuery";

    using Callback = std::function<void(const QByteArray &reply)>;

    virtual ~XPCGuiProtocol() = default;

    virtual void processQuery(const QByteArray &data, Callback callback) = 0;

    // The engine's side of a link.
    static XPCExportedInterface exportedInterface(XPCGuiProtocol &implementation);
};

// Awaits processQuery of an in-process implementer and logs the reply's length. It has no error
// path: it relies on the implementer answering exactly once.
QCoro::Task<QByteArray> sendQueryAsync(XPCGuiProtocol &implementer, QByteArray data, const Logger &logger);

} // namespace Lumora
