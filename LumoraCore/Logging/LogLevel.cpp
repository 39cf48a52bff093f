/*
 * Turns raw numbers into severity levels and supplies the letter and the name each level is
 * written with.
 */
#include "LumoraCore/Logging/LogLevel.h"

namespace Lumora {

std::optional<LogLevel> LogLevel::fromRawValue(qint64 rawValue)
{
    // The values run without a gap from 0 to 4, so testing both ends is enough before the cast: -1
    // and 5 give nullopt.
    if (rawValue < debug || rawValue > fatal)
        return std::nullopt;
    return LogLevel(static_cast<Value>(rawValue));
}

const std::array<LogLevel, 5> &LogLevel::allCases()
{
    static const std::array<LogLevel, 5> cases{debug, info, warning, error, fatal};
    return cases;
}

QChar LogLevel::logLetter() const
{
    switch (m_value) {
    case debug:
        return u'D';
    case info:
        return u'I';
    case warning:
        return u'W';
    case error:
        return u'C';
    case fatal:
        return u'F';
    }
    // Reached only when m_value matches no enumerator; such a value is then shown as info.
    return u'I';
}

QString LogLevel::name() const
{
    switch (m_value) {
    case debug:
        return QStringLiteral("debug");
    case info:
        return QStringLiteral("info");
    case warning:
        return QStringLiteral("warning");
    case error:
        return QStringLiteral("error");
    case fatal:
        return QStringLiteral("fatal");
    }
    return QStringLiteral("info");
}

} // namespace Lumora
