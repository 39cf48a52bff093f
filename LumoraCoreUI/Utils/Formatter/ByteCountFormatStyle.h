#pragma once

#include <QLocale>
#include <QString>

namespace Lumora {

// Every byte size the user sees, as a file manager counts them: decimal units (1 KB is 1,000
// bytes), every unit from bytes to exabytes allowed, the largest unit that keeps the number
// under 1,000 after rounding, kilobytes whole, megabytes to one decimal and larger units to two,
// without trailing zeros; zero spelled out and the exact byte count never appended. Numbers and
// words follow the style's locale (the default locale unless one is given).
class ByteCountFormatStyle {
public:
    ByteCountFormatStyle() = default;

    QString format(qint64 bytes) const;

    ByteCountFormatStyle locale(const QLocale &locale) const
    {
        ByteCountFormatStyle style;
        style.m_locale = locale;
        return style;
    }

    friend bool operator==(const ByteCountFormatStyle &left, const ByteCountFormatStyle &right)
    {
        return left.m_locale == right.m_locale;
    }

private:
    QLocale m_locale;
};

} // namespace Lumora
