/*
 * Pins the value rules behind two settings: how a distribution channel maps to the option shown
 * and back to the channel written, and how a notification state maps to an on or off switch. Both
 * mappings lose detail on the way to the screen, so writing back has rules of its own. The cases
 * work on plain values, without windows or services.
 */
#include "Lumora/UI/PreferencesWindow/General/BetaOption.h"
#include "Lumora/UI/PreferencesWindow/General/NotificationSwitch.h"
#include "support/EnglishTexts.h"

#include <gtest/gtest.h>

using namespace Lumora;

TEST(BetaOptionTest, EachChannelShowsAsItsOption)
{
    const LumoraTest::EnglishTexts english;
    struct Row {
        UIDistributionChannel channel;
        BetaOption option;
        const char *rowText;
    };
    // Three channels, prod, next and legacy, fold into doNotJoin, so the option alone can't tell
    // which one was stored.
    const std::vector<Row> rows = {
        {UIDistributionChannel::prod, BetaOption::doNotJoin, "Off"},
        {UIDistributionChannel::next, BetaOption::doNotJoin, "Off"},
        {UIDistributionChannel::beta, BetaOption::beta, "Beta"},
        {UIDistributionChannel::internal, BetaOption::internal, "Internal"},
        {UIDistributionChannel::legacy, BetaOption::doNotJoin, "Off"},
        {UIDistributionChannel::test, BetaOption::test, "Test"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.channel.rawValue().toStdString());
        EXPECT_EQ(BetaOption::fromChannel(row.channel), row.option);
        EXPECT_EQ(BetaOption::fromChannel(row.channel).rowText(english.texts), QString::fromUtf8(row.rowText));
    }
    // rowText() and label() differ for this option: the row says Off where the label says Don’t
    // join.
    EXPECT_EQ(BetaOption(BetaOption::doNotJoin).label(english.texts), QStringLiteral("Don’t join"));
}

TEST(BetaOptionTest, ConfirmingWritesOnlyAChangeAndLeavingGoesBackToProd)
{
    struct Row {
        BetaOption selected;
        UIDistributionChannel current;
        std::optional<UIDistributionChannel> written;
    };
    using C = UIDistributionChannel;
    // Nothing is written when the current channel already shows as the selected option. So
    // doNotJoin over next gives no value and leaves next alone, while doNotJoin over beta gives
    // prod.
    const std::vector<Row> rows = {
        {BetaOption::beta, C::beta, std::nullopt},         {BetaOption::beta, C::next, C::beta},
        {BetaOption::internal, C::internal, std::nullopt}, {BetaOption::internal, C::prod, C::internal},
        {BetaOption::test, C::test, std::nullopt},         {BetaOption::test, C::beta, C::test},
        {BetaOption::doNotJoin, C::prod, std::nullopt},    {BetaOption::doNotJoin, C::next, std::nullopt},
        {BetaOption::doNotJoin, C::legacy, std::nullopt},  {BetaOption::doNotJoin, C::beta, C::prod},
        {BetaOption::doNotJoin, C::internal, C::prod},     {BetaOption::doNotJoin, C::test, C::prod},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE((row.selected.rawValue() + QLatin1String(" over ") + row.current.rawValue()).toStdString());
        EXPECT_EQ(BetaOption::channelToWrite(row.selected, row.current), row.written);
    }
}

TEST(BetaOptionTest, StaffAloneAreOfferedInternalAndTest)
{
    EXPECT_EQ(BetaOption::availableOptions(false), (QList<BetaOption>{BetaOption::doNotJoin, BetaOption::beta}));
    EXPECT_EQ(BetaOption::availableOptions(true),
              (QList<BetaOption>{BetaOption::doNotJoin, BetaOption::beta, BetaOption::internal, BetaOption::test}));
    for (const BetaOption option : BetaOption::allCases())
        EXPECT_EQ(BetaOption::fromRawValue(option.rawValue()), option);
    // Raw values are case-sensitive: beta is one, Beta is not.
    EXPECT_EQ(BetaOption::fromRawValue(QStringLiteral("Beta")), std::nullopt);
}

// The state tells how long notifications are disabled, which turns the switch round: always is off
// and never is on. A timed pause counts as on, but state(true) gives never, so the pause can't be
// recovered from the switch.
TEST(NotificationSwitchTest, OnlyAlwaysDisabledShowsOffAndTheSwitchWritesNeverOrAlways)
{
    for (const UINotificationState state : UINotificationState::allCases()) {
        SCOPED_TRACE(state.rawValue().toStdString());
        EXPECT_EQ(NotificationSwitch::isOn(state), state != UINotificationState::always);
    }
    EXPECT_EQ(NotificationSwitch::state(true), UINotificationState::never);
    EXPECT_EQ(NotificationSwitch::state(false), UINotificationState::always);
}
