/*
 * Joins URL paths in their percent-encoded form.
 */
#include "Platform/Network/UrlPath.h"

namespace Platform {

QUrl appendingPath(const QUrl &base, const QString &encodedPath)
{
    if (base.isEmpty())
        return {};
    QUrl url = base;
    // Taken fully encoded, so an escaped slash in the base is not mistaken for a separator.
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    qsizetype start = 0;
    // A base path "/api/" and "//v1/a%2Fb" are trimmed to "/api" and "v1/a%2Fb", giving
    // "/api/v1/a%2Fb".
    while (start < encodedPath.size() && encodedPath[start] == u'/')
        ++start;
    // TolerantMode keeps the escapes of encodedPath as they are.
    url.setPath(path + u'/' + encodedPath.mid(start), QUrl::TolerantMode);
    return url;
}

QString pathSegment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace Platform
