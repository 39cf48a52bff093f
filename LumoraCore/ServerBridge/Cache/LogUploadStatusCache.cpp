/*
 * Every status goes into one current-value subject, which the getter reads back and the publisher
 * passes on.
 */
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCache.h"

namespace Lumora {

QCoro::Task<> LogUploadStatusCache::setLogUploadStatus(LogUploadStatus status)
{
    m_logUploadStatusSubject.send(status);
    co_return;
}

QCoro::Task<std::optional<LogUploadStatus>> LogUploadStatusCache::getLogUploadStatus()
{
    co_return m_logUploadStatusSubject.value();
}

} // namespace Lumora
