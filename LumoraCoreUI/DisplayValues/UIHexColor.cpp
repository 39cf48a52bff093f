/*
 * Converts colour components from the 0 to 255 range to Qt's 0 to 1 scale, and hashes them
 * together.
 */
#include "LumoraCoreUI/DisplayValues/UIHexColor.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

QColor UIHexColor::nsColor() const
{
    // For example, 51 becomes 0.2.
    return QColor::fromRgbF(float(double(red) / 255.0), float(double(green) / 255.0), float(double(blue) / 255.0),
                            1.0f);
}

size_t qHash(const UIHexColor &color, size_t seed)
{
    return Platform::Hasher(seed).add(color.red).add(color.green).add(color.blue).value();
}

} // namespace Lumora
