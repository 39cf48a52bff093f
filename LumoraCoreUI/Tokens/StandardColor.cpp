/*
 * Maps each named colour to a pair of colours and to its name, with gray leaving both switches for
 * the final return, so a value outside the enum also comes out as gray.
 */
#include "LumoraCoreUI/Tokens/StandardColor.h"

namespace Lumora {

DynamicColor asColor(StandardColor color)
{
    switch (color) {
    case StandardColor::blue:
        return {QColor(0x1f, 0x6f, 0xeb), QColor(0x4c, 0x9a, 0xff)};
    case StandardColor::purple:
        return {QColor(0x9b, 0x4d, 0xdb), QColor(0xb7, 0x7d, 0xf2)};
    case StandardColor::gray:
        break;
    }
    return {QColor(0x8e, 0x8e, 0x93), QColor(0x8e, 0x8e, 0x93)};
}

QString description(StandardColor color)
{
    switch (color) {
    case StandardColor::blue:
        return QStringLiteral("blue");
    case StandardColor::purple:
        return QStringLiteral("purple");
    case StandardColor::gray:
        break;
    }
    return QStringLiteral("gray");
}

} // namespace Lumora
