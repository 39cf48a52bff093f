#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCoreUI/DisplayValues/Parameters/PreferenceOption.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;

// The display language of the application.
// Its raw value and id are the case name.
class UIAppLanguage {
public:
    enum Value { system, french, english, german, spanish, italian };

    constexpr UIAppLanguage(Value value) : m_value(value) {}
    // Never fails: an engine value without a case is reported once and gives the default case.
    UIAppLanguage(LMC::Language engineValue, QuorvantixDI::SimpleResolvable &container);

    // The case named exactly rawValue (case-sensitive).
    static std::optional<UIAppLanguage> fromRawValue(const QString &rawValue);
    static const std::array<UIAppLanguage, 6> &allCases();

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    QString id() const { return rawValue(); }
    // The text a picker shows.
    QString label(const LumoraLocalizable &texts) const;
    LMC::Language toLMCLanguage() const;

    friend constexpr bool operator==(UIAppLanguage, UIAppLanguage) = default;

private:
    Value m_value;
};

inline size_t qHash(UIAppLanguage value, size_t seed = 0)
{
    return ::qHash(value.rawValue(), seed);
}

static_assert(PreferenceOption<UIAppLanguage>);

} // namespace Lumora
