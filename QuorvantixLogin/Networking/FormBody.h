#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace Quorvantix {

// An application/x-www-form-urlencoded body, its fields in the order given.
struct FormBody {
    using Fields = QList<QPair<QString, QString>>;

    // Letters, digits and "-._~/?" stay; everything else is percent-encoded UTF-8.
    static QByteArray encodeValue(const QString &text);
    static QByteArray encode(const Fields &fields);
};

} // namespace Quorvantix
