#pragma once

#include "LumoraCoreUI/DisplayValues/UIHexColor.h"

#include <QColor>
#include <QString>

#include <concepts>
#include <optional>

namespace Lumora {

// What lists of drives show of either kind, synchronised or available: the screens take any
// type that satisfies this.
template <class Drive>
concept UIDriveRepresentation = std::equality_comparable<Drive> && requires(const Drive &drive)
{
    {
        drive.id()
        } -> std::same_as<qint64>;
    {
        drive.name
        } -> std::convertible_to<QString>;
    {
        drive.hexColor
        } -> std::convertible_to<std::optional<UIHexColor>>;
    {
        drive.nsColor()
        } -> std::same_as<std::optional<QColor>>;
    {
        drive.color()
        } -> std::same_as<std::optional<QColor>>;
    {
        qHash(drive)
        } -> std::convertible_to<size_t>;
};

// The drive's colour, absent when it has none (screens then paint the default drive colour).
inline std::optional<QColor> driveColor(const std::optional<UIHexColor> &hexColor)
{
    return hexColor ? std::optional(hexColor->nsColor()) : std::nullopt;
}

} // namespace Lumora
