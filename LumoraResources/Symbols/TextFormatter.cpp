/*
 * Fills placeholders in a single left-to-right scan that both public methods share, each passing a
 * callback that picks the marker it replaces. Replacement text goes straight to the result, and
 * the scan carries on behind the marker in the format.
 */
#include "LumoraResources/Symbols/TextFormatter.h"

#include <optional>

namespace Lumora {

namespace {

// One scan shared by both forms: "%%" is always a percent sign, and `substitute` decides what
// "%<marker>" becomes (nothing returned keeps the two characters as written).
template <typename Substitute>
QString scan(QStringView format, Substitute substitute)
{
    QString result;
    result.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar character = format[i];
        // A "%" that ends the format has no marker and is copied like an ordinary character.
        if (character == u'%' && i + 1 < format.size()) {
            const QChar marker = format[i + 1];
            if (marker == u'%') {
                result += u'%';
                ++i;
                continue;
            }
            if (std::optional<QString> replacement = substitute(marker)) {
                result += *replacement;
                ++i;
                continue;
            }
        }
        result += character;
    }
    return result;
}

} // namespace

QString TextFormatter::format(QStringView format, const QStringList &arguments)
{
    qsizetype next = 0;
    return scan(format, [&](QChar marker) -> std::optional<QString> {
        // With the one argument "3", "%@ of %@" gives "3 of %@": at the second marker next is
        // already 1, so it is refused.
        if (marker != u'@' || next >= arguments.size())
            return std::nullopt;
        return arguments[next++];
    });
}

QString TextFormatter::formatCount(QStringView format, qint64 count)
{
    const QString digits = QString::number(count);
    return scan(format, [&](QChar marker) -> std::optional<QString> {
        if (marker != u'n')
            return std::nullopt;
        return digits;
    });
}

} // namespace Lumora
