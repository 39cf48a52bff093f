#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;

// The level of the engine's logging. allCases is the order of the debug-log level picker.
// Its raw value and id are the case name.
class UILogLevel {
public:
    enum Value { info, debug, warning, error, fatal };

    constexpr UILogLevel(Value value) : m_value(value) {}
    // Never fails: an engine value without a case is reported once and gives the default case.
    UILogLevel(LMC::LogLevel engineValue, QuorvantixDI::SimpleResolvable &container);

    // The case named exactly rawValue (case-sensitive).
    static std::optional<UILogLevel> fromRawValue(const QString &rawValue);
    static const std::array<UILogLevel, 5> &allCases();

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    QString id() const { return rawValue(); }
    // The text a picker shows.
    QString label(const LumoraLocalizable &texts) const;
    LMC::LogLevel toLMCLogLevel() const;

    friend constexpr bool operator==(UILogLevel, UILogLevel) = default;

private:
    Value m_value;
};

inline size_t qHash(UILogLevel value, size_t seed = 0)
{
    return ::qHash(value.rawValue(), seed);
}

} // namespace Lumora
