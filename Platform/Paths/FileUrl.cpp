#include "Platform/Paths/FileUrl.h"

#include "Platform/Paths/PathText.h"

namespace Platform::FileUrl {

QUrl fromPath(const QString &path)
{
    // QUrl::fromLocalFile reads "//home/a" as the host "home" and the path "/a": a path opened by
    // two slashes is given an empty host instead, so that all of it stays the path.
    if (path.startsWith(QLatin1String("//"))) {
        QUrl url;
        url.setScheme(QStringLiteral("file"));
        url.setHost(QStringLiteral(""));
        url.setPath(path, QUrl::DecodedMode);
        return url;
    }
    return QUrl::fromLocalFile(path);
}

QString path(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded);
}

QString lastPathComponent(const QUrl &url)
{
    return PathText::lastPathComponent(path(url));
}

QUrl deletingLastPathComponent(const QUrl &url)
{
    QString parent = PathText::deletingLastPathComponent(path(url));
    if (parent.isEmpty())
        parent = QStringLiteral(".");
    if (!parent.endsWith(QLatin1Char('/')))
        parent += QLatin1Char('/');
    return fromPath(parent);
}

QString pathExtension(const QUrl &url)
{
    return PathText::pathExtension(path(url));
}

} // namespace Platform::FileUrl
