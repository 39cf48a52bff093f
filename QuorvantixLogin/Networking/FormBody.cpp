/*
 * Joins fields into one form body, encoding keys and values alike: "a b&c" becomes "a%20b%26c".
 */
#include "QuorvantixLogin/Networking/FormBody.h"

#include <QUrl>

namespace Quorvantix {

QByteArray FormBody::encodeValue(const QString &text)
{
    return QUrl::toPercentEncoding(text, QByteArrayLiteral("/?"));
}

QByteArray FormBody::encode(const Fields &fields)
{
    QByteArray body;
    for (const auto &[key, value] : fields) {
        // Empty only before the first field, since each field adds at least "=".
        if (!body.isEmpty())
            body += '&';
        body += encodeValue(key);
        body += '=';
        body += encodeValue(value);
    }
    return body;
}

} // namespace Quorvantix
