#pragma once

#include <QString>

#include <optional>

namespace Lumora {

// The colour of a drive. Its text form is "#rrggbb" in lower-case hexadecimal.
struct HexColor {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;

    // Reads "#1A2b3C" or "1a2b3c", white space around it ignored; anything else gives nothing.
    static std::optional<HexColor> fromHex(const QString &hex);

    // From components meant to lie in 0 to 1: each is scaled to 255 and rounded half away from
    // zero. Out-of-range components are clamped (NaN gives 0).
    static HexColor fromComponents(double red, double green, double blue);

    QString description() const;

    bool operator==(const HexColor &) const = default;
};

size_t qHash(const HexColor &color, size_t seed = 0);

} // namespace Lumora
