/*
 * Carries one request through encoding, sending, header check and body decoding. The typed query()
 * wraps its request in an XPCQuery and passes a callback; perform() runs that callback only after
 * the header has been validated. Each stage has its own failure path, which logs what went wrong
 * and lets an exception reach the caller.
 */
#include "LumoraCore/ServerBridge/XPC/XPCQueryFetcher.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyResponse.h"
#include "LumoraCore/ServerBridge/XPC/QueryError.h"
#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"
#include "QuorvantixDI/InjectService.h"

#include <QElapsedTimer>

namespace Lumora {

using namespace XPCLog;

namespace {

// The level of the line that reports a reply: throttling and cancellation are expected, a
// network failure is worth a warning, anything else the engine refuses is an error.
LogLevel replyLevel(LMC::ExitCode code, LMC::ExitCause cause)
{
    // Ok counts as success only with cause Unknown; Ok with another cause falls through to error.
    if (code == LMC::ExitCode::RateLimited)
        return LogLevel::warning;
    if (code == LMC::ExitCode::OperationCanceled)
        return LogLevel::info;
    if (code == LMC::ExitCode::Ok && cause == LMC::ExitCause::Unknown)
        return LogLevel::debug;
    if (code == LMC::ExitCode::NetworkError)
        return LogLevel::warning;
    return LogLevel::error;
}

QString elapsed(const QElapsedTimer &timer)
{
    // The leading space lets callers append the result directly: 12,345,678 ns becomes "
    // (12.3ms)".
    return QStringLiteral(" (") + QString::asprintf("%.1f", double(timer.nsecsElapsed()) / 1'000'000.0) +
           QStringLiteral("ms)");
}

} // namespace

// The container must be non-null even when a provider is given, because the logger is built from
// it.
XPCQueryFetcher::XPCQueryFetcher(std::shared_ptr<XPCConnectionProvider> provider,
                                 QuorvantixDI::SimpleResolvable *container)
    : m_xpcConnectionProvider(
          provider ? std::move(provider)
                   : QuorvantixDI::InjectService<XPCConnectionProvider>(std::nullopt, std::nullopt, container)
                         .wrappedValue()),
      m_logger(Logger::xpcCategory(), *container)
{
}

QCoro::Task<> XPCQueryFetcher::perform(XPCQuery query, std::function<void(const JsonDocument &)> decodeReply)
{
    // Past this point the coroutine works on locals, not members, so it does not need the fetcher
    // while it waits for the reply.
    const Logger logger = m_logger;
    const auto provider = m_xpcConnectionProvider;
    const QString name = query.requestNum ? description(*query.requestNum) : QStringLiteral("unknown");
    // A request with neither id nor number is logged as "? unknown".
    const QString request = (query.requestId ? QString::number(*query.requestId) : QStringLiteral("?")) + u' ' + name;

    QByteArray data;
    try {
        data = query.encode();
    } catch (...) {
        // The encoder's text could quote the request's contents: it is not logged.
        logger.error(QString::fromUtf8(kJobSent) + request + QString::fromUtf8(kRequestEncodingFailed));
        throw;
    }
    logger.log(QString::fromUtf8(kJobSent) + request);

    QElapsedTimer timer;
    timer.start();
    QByteArray reply;
    try {
        // The send line is already written by now, so a transport failure shows up as a second
        // line with the time spent.
        reply = co_await provider->sendQuery(data);
    } catch (const std::exception &error) {
        logger.error(QString::fromUtf8(kJobReceived) + request + QString::fromUtf8(kNoReplyData) +
                     QString::fromUtf8(error.what()) + elapsed(timer));
        throw;
    }

    std::optional<JsonDocument> document;
    // The reply is first decoded with an empty body type, so an engine error is recognised before
    // the body has to match the expected reply.
    CallbackMessage<EmptyResponse> header;
    try {
        document = JsonDocument::parse(reply);
        header = document->decode<CallbackMessage<EmptyResponse>>();
    } catch (...) {
        // Only the size of the unreadable reply is logged, not its contents.
        logger.error(QString::fromUtf8(kJobReceived) + request + QString::fromUtf8(kHeaderDecodingFailed) +
                     QString::number(reply.size()));
        throw;
    }
    // The id comes from the reply's header, the name from the request.
    const QString answered = QString::fromUtf8(kJobReceived) + QString::number(header.id) + u' ' + name;
    logger.log(replyLevel(header.code, header.cause),
               answered + u' ' + description(header.code) + u'/' + description(header.cause) + elapsed(timer));
    // Throws for an engine error, after the line above has recorded it; decodeReply is then not
    // run.
    header.validate();

    try {
        decodeReply(*document);
    } catch (const DecodingError &error) {
        logger.error(answered + QString::fromUtf8(kDecodeFailed) + error.description());
        throw QueryError::unableToDecodeReply(error);
    }
}

} // namespace Lumora
