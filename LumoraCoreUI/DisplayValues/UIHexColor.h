#pragma once

#include "LumoraCore/Models/DTOs/HexColor.h"

#include <QColor>

#include <optional>

namespace Lumora {

// A drive's colour, each component 0 to 255.
struct UIHexColor {
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;

    UIHexColor() = default;
    UIHexColor(qint64 aRed, qint64 aGreen, qint64 aBlue) : red(aRed), green(aGreen), blue(aBlue) {}
    explicit UIHexColor(const HexColor &color) : UIHexColor(color.red, color.green, color.blue) {}

    // The opaque colour with each component divided by 255.
    QColor nsColor() const;

    bool operator==(const UIHexColor &) const = default;
};

size_t qHash(const UIHexColor &color, size_t seed = 0);

// A drive's colour as the core gives it, absent stays absent.
inline std::optional<UIHexColor> uiHexColor(const std::optional<HexColor> &color)
{
    return color ? std::optional(UIHexColor(*color)) : std::nullopt;
}

} // namespace Lumora
