/*
 * Checks the folder, creates the bookmarks file's directory if needed, then appends one encoded
 * line, stopping with false at the first step that fails.
 */
#include "LumoraCore/Utils/FinderSidebarFavorites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Lumora {

bool FinderSidebarFavorites::add(const QUrl &folder)
{
    return add(folder, bookmarksFilePath());
}

bool FinderSidebarFavorites::add(const QUrl &folder, const QString &bookmarksFile)
{
    if (!folder.isLocalFile() || !QFileInfo(folder.toLocalFile()).isDir())
        return false;
    if (!QDir().mkpath(QFileInfo(bookmarksFile).absolutePath()))
        return false;
    QFile file(bookmarksFile);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return false;
    // Percent-encoded, so a line break in a folder name cannot start another bookmark.
    QByteArray line = QUrl::fromLocalFile(folder.toLocalFile()).toEncoded() + '\n';
    const qint64 size = file.size();
    if (size > 0 && file.seek(size - 1) && file.peek(1) != "\n")
        line.prepend('\n');
    // QFile buffers writes, so a failure may surface only in the flush.
    return file.write(line) == line.size() && file.flush();
}

QString FinderSidebarFavorites::bookmarksFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/gtk-3.0/bookmarks");
}

} // namespace Lumora
