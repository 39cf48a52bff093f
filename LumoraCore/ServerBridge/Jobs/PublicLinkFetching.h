#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

namespace Lumora {

// What the node URL generator needs of the synchronisation jobs: the public share link of a
// node, asked of the engine with SYNC_GETPUBLICLINKURL. Errors of the request (connection,
// exit code or cause, decoding) reach the caller unchanged.
class PublicLinkFetching {
public:
    virtual ~PublicLinkFetching() = default;

    virtual QCoro::Task<QUrl> getPublicLinkUrl(qint32 driveDbId, QString nodeId) = 0;
};

} // namespace Lumora
