#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <concepts>
#include <type_traits>

namespace Lumora {

// Integers that read as numbers; bool and the character types do not.
template <typename T>
inline constexpr bool isCountingInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

template <typename T>
concept CountingInteger = isCountingInteger<std::remove_cv_t<T>>;

// One argument of a localized text: any value, turned into its plain description.
// Text passes unchanged; numbers become their digits, never grouped, whatever the locale.
class TextArgument {
public:
    TextArgument(const QString &text) : m_text(text) {}
    TextArgument(QStringView text) : m_text(text.toString()) {}
    TextArgument(QLatin1String text) : m_text(text) {}
    TextArgument(const char *utf8) : m_text(QString::fromUtf8(utf8)) {}

    template <CountingInteger Integer>
    TextArgument(Integer value)
    {
        if constexpr (std::is_signed_v<Integer>)
            m_text = QString::number(static_cast<qint64>(value));
        else
            m_text = QString::number(static_cast<quint64>(value));
    }

    template <std::floating_point Real>
    TextArgument(Real value) : m_text(QString::number(static_cast<double>(value), 'g', QLocale::FloatingPointShortest))
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

} // namespace Lumora
