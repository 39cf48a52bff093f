/*
 * Cuts the still-encoded query at & and = and only then decodes the pieces, so an escaped
 * separator such as %26 stays inside its name or value. Lookups compare the decoded names exactly.
 */
#include "QuorvantixLogin/WebAuth/CallbackQuery.h"

namespace Quorvantix {

QList<CallbackQuery::Item> CallbackQuery::items(const QUrl &url)
{
    QList<Item> result;
    if (!url.hasQuery())
        return result;
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray &part : query.split('&')) {
        const qsizetype equals = part.indexOf('=');
        if (equals < 0) {
            result.append({QUrl::fromPercentEncoding(part), std::nullopt});
            continue;
        }
        // Only the first = separates: a=b=c gives the value b=c, and a= gives an empty value.
        result.append({QUrl::fromPercentEncoding(part.left(equals)), QUrl::fromPercentEncoding(part.mid(equals + 1))});
    }
    return result;
}

std::optional<std::optional<QString>> CallbackQuery::first(const QList<Item> &items, const QString &name)
{
    for (const Item &item : items) {
        if (item.name == name)
            return item.value;
    }
    return std::nullopt;
}

qsizetype CallbackQuery::count(const QList<Item> &items, const QString &name)
{
    return std::count_if(items.begin(), items.end(), [&](const Item &item) { return item.name == name; });
}

} // namespace Quorvantix
