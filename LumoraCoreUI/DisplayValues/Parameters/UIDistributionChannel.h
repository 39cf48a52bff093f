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

// The update channel.
// Its raw value and id are the case name.
class UIDistributionChannel {
public:
    enum Value { prod, next, beta, internal, legacy, test };

    constexpr UIDistributionChannel(Value value) : m_value(value) {}
    // Never fails: an engine value without a case is reported once and gives the default case.
    UIDistributionChannel(LMC::DistributionChannel engineValue, QuorvantixDI::SimpleResolvable &container);

    // The case named exactly rawValue (case-sensitive).
    static std::optional<UIDistributionChannel> fromRawValue(const QString &rawValue);
    static const std::array<UIDistributionChannel, 6> &allCases();

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    QString id() const { return rawValue(); }
    LMC::DistributionChannel toLMCDistributionChannel() const;

    friend constexpr bool operator==(UIDistributionChannel, UIDistributionChannel) = default;

private:
    Value m_value;
};

inline size_t qHash(UIDistributionChannel value, size_t seed = 0)
{
    return ::qHash(value.rawValue(), seed);
}

} // namespace Lumora
