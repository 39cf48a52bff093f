#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Lumora {

// The first character in title case, the rest unchanged: "élan" gives "Élan", "hELLO" gives
// "HELLO", "1st" stays "1st".
QString capitalizedFirstLetter(const QString &text);

// The bytes read as UTF-8, or nothing when they are not valid UTF-8 (never replaced).
std::optional<QString> utf8Text(const QByteArray &bytes);

} // namespace Lumora
