#pragma once

#include <QString>

namespace Lumora {

// The first character in title case, the rest unchanged: "élan" gives "Élan", "hELLO" gives
// "HELLO", "1st" stays "1st".
QString capitalizedFirstLetter(const QString &text);

} // namespace Lumora
