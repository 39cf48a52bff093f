#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/PreferenceOption.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIDistributionChannel.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace Lumora {

class LumoraLocalizable;

// What the beta programme offers: staying out, or one of the early channels. Its raw value and
// id are the case name.
class BetaOption {
public:
    enum Value { doNotJoin, beta, internal, test };

    constexpr BetaOption(Value value) : m_value(value) {}

    // The case named exactly rawValue.
    static std::optional<BetaOption> fromRawValue(const QString &rawValue);
    static const QList<BetaOption> &allCases();
    // Internal and test builds are offered to staff only.
    static const QList<BetaOption> &availableOptions(bool containsStaffUser);
    // The option a stored channel shows as: the channels outside the programme are "don't join".
    static BetaOption fromChannel(UIDistributionChannel channel);
    // The channel confirming `selected` writes over `current`, if any: leaving the programme goes
    // back to prod, while next and legacy are kept by a "don't join" that changes nothing.
    static std::optional<UIDistributionChannel> channelToWrite(BetaOption selected, UIDistributionChannel current);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    QString id() const { return rawValue(); }
    QString label(const LumoraLocalizable &texts) const;
    // The settings row's text: "Off" for staying out.
    QString rowText(const LumoraLocalizable &texts) const;

    friend constexpr bool operator==(BetaOption, BetaOption) = default;

private:
    Value m_value;
};

inline size_t qHash(BetaOption option, size_t seed = 0)
{
    return ::qHash(option.rawValue(), seed);
}

static_assert(PreferenceOption<BetaOption>);

} // namespace Lumora
