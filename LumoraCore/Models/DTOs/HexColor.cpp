/*
 * Converts drive colours between hexadecimal text, fractional components and three bytes. The text
 * that description writes can be read back by fromHex.
 */
#include "LumoraCore/Models/DTOs/HexColor.h"

#include "Platform/Collections/Hashing.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    // Minus one lies outside 0 to 15, so fromHex can tell a bad character from the digit 0.
    return -1;
}

quint8 scaledComponent(double component)
{
    const double scaled = std::round(component * 255.0);
    // Tested before the clamp, which would let NaN through to a conversion with no defined result.
    // An ordinary 0.5 becomes 127.5, then 128.
    if (std::isnan(scaled))
        return 0;
    return quint8(std::clamp(scaled, 0.0, 255.0));
}

} // namespace

std::optional<HexColor> HexColor::fromHex(const QString &hex)
{
    QStringView text = QStringView(hex).trimmed();
    if (text.startsWith(u'#'))
        text = text.sliced(1);
    // Only one leading # has been removed, so "#fff" leaves three characters and is refused.
    if (text.size() != 6)
        return std::nullopt;
    // Digits only: a sign ("+fffff", "-00000") is not a colour, whatever a number reader says.
    quint8 components[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For "1A" the digits are 1 and 10, giving 1 * 16 + 10 = 26.
        components[i] = quint8(high * 16 + low);
    }
    return HexColor{components[0], components[1], components[2]};
}

HexColor HexColor::fromComponents(double red, double green, double blue)
{
    return {scaledComponent(red), scaledComponent(green), scaledComponent(blue)};
}

QString HexColor::description() const
{
    return QString::asprintf("#%02x%02x%02x", red, green, blue);
}

size_t qHash(const HexColor &color, size_t seed)
{
    return Platform::Hasher(seed).add(color.red).add(color.green).add(color.blue).value();
}

} // namespace Lumora
