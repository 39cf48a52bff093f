#pragma once

#include "LumoraCore/ServerBridge/Jobs/PublicLinkFetching.h"
#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"

#include <functional>
#include <memory>

namespace Lumora {

class ServiceHosts;

// The node links of the drive web application, on the configured web-application and shop
// hosts (ServiceHosts). Engine-given ids are percent-encoded as one path segment each, so an
// id can add neither path segments nor a query or fragment.
class DriveNodeURLGenerator final : public NodeURLGenerator {
public:
    // Builds the synchronisation jobs for one share-link request; they reach the engine through
    // the container on first use.
    using SyncJobsFactory = std::function<std::unique_ptr<PublicLinkFetching>()>;

    DriveNodeURLGenerator(std::shared_ptr<const ServiceHosts> hosts, SyncJobsFactory makeSyncJobs);

    std::optional<QUrl> localURL(const QString &relativePath, const QUrl &synchroPath) const override;
    QUrl remoteURL(const QString &nodeId, qint64 driveId) const override;
    QCoro::Task<QUrl> shareURL(QString nodeId, qint64 driveDbId) const override;
    std::optional<QUrl> redirectURL(qint64 driveId, const QString &fileId) const override;
    QUrl shopURL(qint64 driveId) const override;

private:
    std::shared_ptr<const ServiceHosts> m_hosts;
    SyncJobsFactory m_makeSyncJobs;
};

} // namespace Lumora
