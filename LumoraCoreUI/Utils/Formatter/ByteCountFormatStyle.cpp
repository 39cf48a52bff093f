#include "LumoraCoreUI/Utils/Formatter/ByteCountFormatStyle.h"

#include <QCoreApplication>

#include <array>

namespace Lumora {

namespace {

struct ByteCountUnit {
    quint64 size;
    int fractionDigits;
    const char *symbol;
};

// Bytes are written as words ("1 byte", "12 bytes"); the others by their symbol.
constexpr std::array<ByteCountUnit, 7> kByteCountUnits{{
    {1ULL, 0, nullptr},
    {1'000ULL, 0, QT_TRANSLATE_NOOP("ByteCountFormatStyle", "KB")},
    {1'000'000ULL, 1, QT_TRANSLATE_NOOP("ByteCountFormatStyle", "MB")},
    {1'000'000'000ULL, 2, QT_TRANSLATE_NOOP("ByteCountFormatStyle", "GB")},
    {1'000'000'000'000ULL, 2, QT_TRANSLATE_NOOP("ByteCountFormatStyle", "TB")},
    {1'000'000'000'000'000ULL, 2, QT_TRANSLATE_NOOP("ByteCountFormatStyle", "PB")},
    {1'000'000'000'000'000'000ULL, 2, QT_TRANSLATE_NOOP("ByteCountFormatStyle", "EB")},
}};

constexpr quint64 powerOfTen(int exponent)
{
    quint64 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

QString byteCountWord(const char *text)
{
    return QCoreApplication::translate("ByteCountFormatStyle", text);
}

} // namespace

QString ByteCountFormatStyle::format(qint64 bytes) const
{
    if (bytes == 0)
        return byteCountWord("Zero bytes");
    // The magnitude of the smallest value still fits: it is counted without its sign.
    const quint64 magnitude = bytes < 0 ? quint64(0) - quint64(bytes) : quint64(bytes);
    const QString sign = bytes < 0 ? m_locale.negativeSign() : QString();

    if (magnitude < kByteCountUnits[1].size) {
        const QString number = m_locale.toString(qulonglong(magnitude));
        return sign + number + QLatin1Char(' ') + byteCountWord(magnitude == 1 ? "byte" : "bytes");
    }

    for (std::size_t index = 1; index < kByteCountUnits.size(); ++index) {
        const ByteCountUnit &unit = kByteCountUnits[index];
        const quint64 step = unit.size / powerOfTen(unit.fractionDigits);
        // Rounded half up, in steps of the last shown digit; no overflow: the magnitude is below 2^63.
        const quint64 steps = (magnitude + step / 2) / step;
        const quint64 scale = powerOfTen(unit.fractionDigits);
        const bool last = index + 1 == kByteCountUnits.size();
        // 999,600 bytes round to 1,000 KB: that is shown as 1 MB.
        if (steps >= 1000 * scale && !last)
            continue;
        quint64 whole = steps / scale;
        quint64 fraction = steps % scale;
        int digits = unit.fractionDigits;
        while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        // Below 1,000 with at most two decimals: exact enough as a double, in the locale's digits.
        const QString number =
            m_locale.toString(double(whole) + double(fraction) / double(powerOfTen(digits)), 'f', digits);
        return sign + number + QLatin1Char(' ') + byteCountWord(unit.symbol);
    }
    Q_UNREACHABLE();
}

} // namespace Lumora
