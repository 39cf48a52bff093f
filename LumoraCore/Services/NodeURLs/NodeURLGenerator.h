#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

namespace Lumora {

// Links to a node (a file or folder of a drive): on the local disk, in the web application,
// its public share link, by file id, and the shop page of its drive.
class NodeURLGenerator {
public:
    virtual ~NodeURLGenerator() = default;

    // The synchronisation folder with the relative path appended; slashes in the path stay
    // separators. Absent when the cleaned path, or the path on disk with its symbolic links
    // followed, would leave the folder.
    virtual std::optional<QUrl> localURL(const QString &relativePath, const QUrl &synchroPath) const = 0;
    // /app/drive/<driveId>/redirect/<nodeId> on the web application.
    virtual QUrl remoteURL(const QString &nodeId, qint64 driveId) const = 0;
    // Asks the engine; its errors are thrown unchanged.
    virtual QCoro::Task<QUrl> shareURL(QString nodeId, qint64 driveDbId) const = 0;
    // The same path shape as remoteURL; absent when no URL can be made of it.
    virtual std::optional<QUrl> redirectURL(qint64 driveId, const QString &fileId) const = 0;
    // /order/drive/<driveId> on the shop.
    virtual QUrl shopURL(qint64 driveId) const = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::NodeURLGenerator, "NodeURLGenerator");
