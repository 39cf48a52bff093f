#include "Platform/Paths/ContainedPath.h"

#include "Platform/Paths/PathText.h"

#include <QDir>
#include <QFileInfo>

namespace Platform {

namespace {

using PathText::isWithinFolder;

// The path itself when it is on disk, else the nearest of its folders that is; a dangling
// symbolic link counts as there, so that it is refused rather than skipped.
QString nearestExisting(QString path)
{
    while (!path.isEmpty()) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            return path;
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    return {};
}

} // namespace

std::optional<QString> containedPath(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return std::nullopt;
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString candidate = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : cleanFolder + u'/' + path);
    if (!isWithinFolder(candidate, cleanFolder))
        return std::nullopt;

    const QString resolvedFolder = QFileInfo(cleanFolder).canonicalFilePath();
    // A folder that is not on disk holds nothing a link could lead out of.
    if (resolvedFolder.isEmpty())
        return candidate;
    const QString existing = nearestExisting(candidate);
    const QString resolved = existing.isEmpty() ? QString() : QFileInfo(existing).canonicalFilePath();
    if (resolved.isEmpty() || !isWithinFolder(resolved, resolvedFolder))
        return std::nullopt;
    return candidate;
}

QString containingFolder(const QString &folder, const QString &item)
{
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString cleanItem = QDir::cleanPath(item);
    if (cleanItem == cleanFolder || !isWithinFolder(cleanItem, cleanFolder))
        return cleanFolder;
    return QFileInfo(cleanItem).path();
}

} // namespace Platform
