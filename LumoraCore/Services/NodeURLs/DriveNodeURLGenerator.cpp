#include "LumoraCore/Services/NodeURLs/DriveNodeURLGenerator.h"

#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"

#include <QDir>

namespace Lumora {

namespace {

// `base` with already encoded path text appended after exactly one "/".
QUrl appendingEncodedPath(const QUrl &base, const QString &encodedPath)
{
    if (base.isEmpty())
        return {};
    QUrl url = base;
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + u'/' + encodedPath, QUrl::TolerantMode); // TolerantMode keeps an id's %2F
    return url;
}

// One path segment whatever the id holds: "/", "?", "#" and "%" are percent-encoded.
QString pathSegment(const QString &id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString redirectPath(const QString &id)
{
    return QStringLiteral("redirect/") + pathSegment(id);
}

bool isInside(const QString &path, const QString &folder)
{
    if (path == folder)
        return true;
    return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

DriveNodeURLGenerator::DriveNodeURLGenerator(SyncJobsFactory makeSyncJobs) : m_makeSyncJobs(std::move(makeSyncJobs))
{
}

std::optional<QUrl> DriveNodeURLGenerator::localURL(const QString &relativePath, const QUrl &synchroPath) const
{
    if (!synchroPath.isLocalFile())
        return std::nullopt;
    const QString folder = QDir::cleanPath(synchroPath.toLocalFile());
    const QString path = QDir::cleanPath(folder + u'/' + relativePath);
    // The relative path comes from the engine: ".." must not lead out of the synchronisation.
    if (!isInside(path, folder))
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

QUrl DriveNodeURLGenerator::remoteURL(const QString &nodeId, qint64 driveId) const
{
    return appendingEncodedPath(URLConstants::lumora(driveId), redirectPath(nodeId));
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
    return URLConstants::appendingPathComponent(ServiceHosts::current().shop(),
                                                QStringLiteral("order/drive/") + QString::number(driveId));
}

} // namespace Lumora
