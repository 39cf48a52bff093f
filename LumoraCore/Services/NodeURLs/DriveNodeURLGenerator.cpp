#include "LumoraCore/Services/NodeURLs/DriveNodeURLGenerator.h"

#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "Platform/Network/UrlPath.h"
#include "Platform/Paths/ContainedPath.h"

#include <QDir>

namespace Lumora {

namespace {

QString redirectPath(const QString &id)
{
    // One path segment whatever the id holds.
    return QStringLiteral("redirect/") + Platform::pathSegment(id);
}

} // namespace

DriveNodeURLGenerator::DriveNodeURLGenerator(std::shared_ptr<const ServiceHosts> hosts, SyncJobsFactory makeSyncJobs)
    : m_hosts(std::move(hosts)), m_makeSyncJobs(std::move(makeSyncJobs))
{
}

std::optional<QUrl> DriveNodeURLGenerator::localURL(const QString &relativePath, const QUrl &synchroPath) const
{
    if (!synchroPath.isLocalFile())
        return std::nullopt;
    const QString folder = QDir::cleanPath(synchroPath.toLocalFile());
    // The relative path comes from the engine: neither ".." nor a symbolic link may lead out of
    // the synchronisation.
    const std::optional<QString> path = Platform::containedPath(folder, folder + u'/' + relativePath);
    if (!path)
        return std::nullopt;
    return QUrl::fromLocalFile(*path);
}

QUrl DriveNodeURLGenerator::remoteURL(const QString &nodeId, qint64 driveId) const
{
    return Platform::appendingPath(URLConstants::lumora(*m_hosts, driveId), redirectPath(nodeId));
}

QCoro::Task<QUrl> DriveNodeURLGenerator::shareURL(QString nodeId, qint64 driveDbId) const
{
    const std::unique_ptr<PublicLinkFetching> syncJobs = m_makeSyncJobs();
    // Drive database ids are the engine's 32-bit ids: the narrowing is exact.
    co_return co_await syncJobs->getPublicLinkUrl(qint32(driveDbId), std::move(nodeId));
}

std::optional<QUrl> DriveNodeURLGenerator::redirectURL(qint64 driveId, const QString &fileId) const
{
    // Ids are encoded, so the text always parses; an unusable web-application host does not.
    QUrl url = remoteURL(fileId, driveId);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

QUrl DriveNodeURLGenerator::shopURL(qint64 driveId) const
{
    return URLConstants::shop(*m_hosts, driveId);
}

} // namespace Lumora
