#include "Platform/Paths/FileUrl.h"

#include "Platform/Paths/PathText.h"

#include <array>
#include <utility>

namespace Platform::FileUrl {

namespace {

QUrl parsed(const QString &path)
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

} // namespace

QUrl fromPath(const QString &path)
{
    // Screens turn the same few synchronisation folders into URLs on every publication, and
    // parsing one costs far more than a comparison: the last few answers are kept per thread.
    thread_local std::array<std::pair<QString, QUrl>, 16> recent;
    thread_local std::size_t next = 0;
    for (const auto &[knownPath, url] : recent) {
        if (!url.isEmpty() && knownPath == path)
            return url;
    }
    QUrl url = parsed(path);
    recent[next] = {path, url};
    next = (next + 1) % recent.size();
    return url;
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
