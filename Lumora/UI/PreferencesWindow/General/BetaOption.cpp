/*
 * Converts one choice between three forms: the stored distribution channel, the option a picker
 * shows, and a raw string. A stored channel comes in through fromChannel, and the user's pick goes
 * back out through channelToWrite, which yields nothing when no write is needed. Several channels
 * collapse into doNotJoin, so the way back has to look at the current channel as well as the pick.
 */
#include "Lumora/UI/PreferencesWindow/General/BetaOption.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

// Matches against what rawValue() returns, so both directions share one spelling. The comparison
// is case-sensitive: "beta" is found, while "Beta" or an empty string gives nullopt.
std::optional<BetaOption> BetaOption::fromRawValue(const QString &rawValue)
{
    for (const BetaOption option : allCases()) {
        if (option.rawValue() == rawValue)
            return option;
    }
    return std::nullopt;
}

const QList<BetaOption> &BetaOption::allCases()
{
    // Built once and handed out by reference, so callers may hold on to it.
    static const QList<BetaOption> cases{doNotJoin, beta, internal, test};
    return cases;
}

const QList<BetaOption> &BetaOption::availableOptions(bool containsStaffUser)
{
    static const QList<BetaOption> everyone{doNotJoin, beta};
    return containsStaffUser ? allCases() : everyone;
}

BetaOption BetaOption::fromChannel(UIDistributionChannel channel)
{
    switch (channel.value()) {
    case UIDistributionChannel::beta:
        return beta;
    case UIDistributionChannel::internal:
        return internal;
    case UIDistributionChannel::test:
        return test;
    case UIDistributionChannel::prod:
    case UIDistributionChannel::next:
    case UIDistributionChannel::legacy:
        break;
    }
    return doNotJoin;
}

std::optional<UIDistributionChannel> BetaOption::channelToWrite(BetaOption selected, UIDistributionChannel current)
{
    // prod, next and legacy all read back as doNotJoin, so prod is written only over beta,
    // internal or test: legacy stays as it is, beta becomes prod.
    if (selected == doNotJoin)
        return fromChannel(current) == doNotJoin ? std::nullopt : std::optional(UIDistributionChannel::prod);
    // doNotJoin has returned above, so the last branch can only mean test; a further option would
    // also land there unless it gets its own branch.
    const UIDistributionChannel wanted = selected == beta       ? UIDistributionChannel::beta
                                         : selected == internal ? UIDistributionChannel::internal
                                                                : UIDistributionChannel::test;
    // Picking beta over beta writes nothing; picking beta over legacy writes beta.
    return wanted == current ? std::nullopt : std::optional(wanted);
}

QString BetaOption::rawValue() const
{
    switch (m_value) {
    case beta:
        return QStringLiteral("beta");
    case internal:
        return QStringLiteral("internal");
    case test:
        return QStringLiteral("test");
    case doNotJoin:
        break;
    }
    return QStringLiteral("doNotJoin");
}

QString BetaOption::label(const LumoraLocalizable &texts) const
{
    switch (m_value) {
    case beta:
        return texts.releaseChannelBeta();
    case internal:
        return texts.releaseChannelInternal();
    case test:
        return texts.releaseChannelTest();
    case doNotJoin:
        break;
    }
    return texts.doNotJoin();
}

QString BetaOption::rowText(const LumoraLocalizable &texts) const
{
    return m_value == doNotJoin ? texts.labelOff() : label(texts);
}

} // namespace Lumora
