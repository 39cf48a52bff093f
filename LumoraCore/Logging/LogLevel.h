#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>
#include <compare>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The front end's own severity scale, ordered by raw value: debug < info < warning < error < fatal.
class LogLevel {
public:
    enum Value : qint64 { debug = 0, info = 1, warning = 2, error = 3, fatal = 4 };

    constexpr LogLevel(Value value) : m_value(value) {}

    // 0 to 4; any other number is no level.
    static std::optional<LogLevel> fromRawValue(qint64 rawValue);
    // The engine's log level (its raw 32-bit value). 0 to 4 map one to one; anything else is
    // reported as unexpected (through the container's error-reporting client and log service)
    // and gives info.
    static LogLevel fromLmc(qint32 lmcLogLevel, QuorvantixDI::SimpleResolvable &container);

    static const std::array<LogLevel, 5> &allCases();

    constexpr Value value() const { return m_value; }
    constexpr qint64 rawValue() const { return m_value; }
    // The letter of the log-file line; error is C, not E.
    QChar logLetter() const;
    // The case name: "debug", "info", "warning", "error", "fatal".
    QString name() const;

    friend constexpr bool operator==(LogLevel, LogLevel) = default;
    friend constexpr std::strong_ordering operator<=>(LogLevel a, LogLevel b) { return a.m_value <=> b.m_value; }

private:
    Value m_value;
};

} // namespace Lumora
