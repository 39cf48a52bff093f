/*
 * Pins how the settings enumerations translate between engine numbers and display cases, and what
 * is reported when a number has no case of its own. Tables of engine values go through
 * expectConversions, which checks the case and the exact report for each row. expectRoundTrips
 * goes the other way, from each display case to the engine and back, and must leave no report. The
 * last test fixes the order and the labels that the pickers show.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIAppLanguage.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIDistributionChannel.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UILogLevel.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UINotificationState.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIProxyType.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIUpdateState.h"

#include "support/EnglishTexts.h"
#include "support/ReportingContainer.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// One engine value, the case it reads as and what it reports (nothing when empty).
template <class UI>
struct Row {
    // Kept as a plain number so that a row can hold values the engine type has no name for.
    qint32 engine;
    typename UI::Value expected;
    // Must not be null: "no report" is written as an empty string, because the first character is
    // read to decide.
    const char *report;
};

// Each row reads as its case with exactly its report; the engine type is the constructor's.
template <class UI, class Engine, std::size_t N>
void expectConversions(const Row<UI> (&rows)[N])
{
    // One container serves all rows, so the reports have to be taken after each row or they would
    // count against the next.
    LumoraTest::ReportingContainer reports;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.engine);
        // The number is put into the engine type as it is, so -1 or 15 reaches the constructor
        // under test. An unmatched value must still give a usable case and not fail.
        EXPECT_EQ(UI(Engine{row.engine}, reports.container), UI(row.expected));
        // A row with text expects a list of exactly one entry, and an empty text expects an empty
        // list, so a second or a stray report fails the row too.
        const QStringList expectedReports = *row.report ? QStringList{QString::fromLatin1(row.report)} : QStringList();
        EXPECT_EQ(reports.take(), expectedReports);
    }
}

constexpr qint32 kNegative = -1;
// The largest value a qint32 can hold, far past any end marker in these tables.
constexpr qint32 kHuge = 0x7fffffff;

} // namespace

TEST(SettingsEnumerationTest, LanguagesFromTheEngine)
{
    const char *unknown = "UIAppLanguage init received @unknown case";
    // Only 0 to 5 have a display case. The numbers 6, 7 and 13 lie below the end marker 14 and
    // still fall back to system with a report, as do 15 and -1 outside the range; the marker has a
    // report text of its own.
    const Row<UIAppLanguage> rows[] = {
        {0, UIAppLanguage::system, ""},
        {1, UIAppLanguage::english, ""},
        {2, UIAppLanguage::french, ""},
        {3, UIAppLanguage::german, ""},
        {4, UIAppLanguage::spanish, ""},
        {5, UIAppLanguage::italian, ""},
        {6, UIAppLanguage::system, unknown},
        {7, UIAppLanguage::system, unknown},
        {13, UIAppLanguage::system, unknown},
        {14, UIAppLanguage::system, "UIAppLanguage init received LMC.Language.EnumEnd case"},
        {15, UIAppLanguage::system, unknown},
        {kNegative, UIAppLanguage::system, unknown},
    };
    expectConversions<UIAppLanguage, LMC::Language>(rows);
}

TEST(SettingsEnumerationTest, NotificationStatesFromTheEngine)
{
    const char *unknown = "UINotificationState init received @unknown case";
    // Here the end marker 6 follows directly on the last case, so there is no gap to cover.
    // Everything past 5 falls back to never, which is also what 0 gives, and only the report tells
    // them apart.
    const Row<UINotificationState> rows[] = {
        {0, UINotificationState::never, ""},
        {1, UINotificationState::forOneHour, ""},
        {2, UINotificationState::untilTomorrow, ""},
        {3, UINotificationState::forThreeDays, ""},
        {4, UINotificationState::forOneWeek, ""},
        {5, UINotificationState::always, ""},
        {6, UINotificationState::never, "UINotificationState init received LMC.NotificationsDisabled.EnumEnd case"},
        {7, UINotificationState::never, unknown},
        {kNegative, UINotificationState::never, unknown},
    };
    expectConversions<UINotificationState, LMC::NotificationsDisabled>(rows);
}

TEST(SettingsEnumerationTest, LogLevelsFromTheEngine)
{
    // The fallback is info, which is 1, and not the zero value debug.
    const Row<UILogLevel> rows[] = {
        {0, UILogLevel::debug, ""},
        {1, UILogLevel::info, ""},
        {2, UILogLevel::warning, ""},
        {3, UILogLevel::error, ""},
        {4, UILogLevel::fatal, ""},
        {5, UILogLevel::info, "UILogLevel init received LMC.LogLevel.EnumEnd case"},
        {kHuge, UILogLevel::info, "UILogLevel init received @unknown case"},
    };
    expectConversions<UILogLevel, LMC::LogLevel>(rows);
}

TEST(SettingsEnumerationTest, DistributionChannelsFromTheEngine)
{
    // Two markers sit above the real channels, Unknown at 6 and EnumEnd at 7. Each has its own
    // report, and both read as prod just like the numbers outside the range.
    const Row<UIDistributionChannel> rows[] = {
        {0, UIDistributionChannel::prod, ""},
        {1, UIDistributionChannel::next, ""},
        {2, UIDistributionChannel::beta, ""},
        {3, UIDistributionChannel::internal, ""},
        {4, UIDistributionChannel::legacy, ""},
        {5, UIDistributionChannel::test, ""},
        {6, UIDistributionChannel::prod, "UIDistributionChannel init received LMC.DistributionChannel.Unknown case"},
        {7, UIDistributionChannel::prod, "UIDistributionChannel init received LMC.DistributionChannel.EnumEnd case"},
        {8, UIDistributionChannel::prod, "UIDistributionChannel init received @unknown case"},
        {kNegative, UIDistributionChannel::prod, "UIDistributionChannel init received @unknown case"},
    };
    expectConversions<UIDistributionChannel, LMC::DistributionChannel>(rows);
}

TEST(SettingsEnumerationTest, ProxyTypesFromTheEngine)
{
    // Both 0 and 1 read as none, but 0 is the undefined marker and is reported, while 1 is the
    // real "no proxy" and stays silent.
    const Row<UIProxyType> rows[] = {
        {0, UIProxyType::none, "UIProxyType init received LMC.ProxyType.Undefined case"},
        {1, UIProxyType::none, ""},
        {2, UIProxyType::system, ""},
        {3, UIProxyType::http, ""},
        {4, UIProxyType::socks5, ""},
        {5, UIProxyType::none, "UIProxyType init received LMC.ProxyType.EnumEnd case"},
        {6, UIProxyType::none, "UIProxyType init received @unknown case"},
        {kNegative, UIProxyType::none, "UIProxyType init received @unknown case"},
    };
    expectConversions<UIProxyType, LMC::ProxyType>(rows);
}

TEST(SettingsEnumerationTest, UpdateStatesFromTheEngine)
{
    // Several engine states share a case without a report: 2 and 3 are both available, and 0 and 9
    // are both upToDate. The engine number therefore cannot be recovered from the case. The text
    // for numbers outside the range ends in "default" here, not "case", and is compared literally.
    const Row<UIUpdateState> rows[] = {
        {0, UIUpdateState::upToDate, ""},
        {1, UIUpdateState::checking, ""},
        {2, UIUpdateState::available, ""},
        {3, UIUpdateState::available, ""},
        {4, UIUpdateState::downloading, ""},
        {5, UIUpdateState::ready, ""},
        {6, UIUpdateState::checkError, ""},
        {7, UIUpdateState::downloadError, ""},
        {8, UIUpdateState::updateError, ""},
        {9, UIUpdateState::upToDate, ""},
        {10, UIUpdateState::upToDate, "UIUpdateState init received LMC.UpdateState.Unknown case"},
        {11, UIUpdateState::upToDate, "UIUpdateState init received LMC.UpdateState.EnumEnd case"},
        {12, UIUpdateState::upToDate, "UIUpdateState init received @unknown default"},
        {kNegative, UIUpdateState::upToDate, "UIUpdateState init received @unknown default"},
    };
    expectConversions<UIUpdateState, LMC::UpdateState>(rows);
}

TEST(SettingsEnumerationTest, OnlyAvailableDownloadingAndReadyOfferAnUpdate)
{
    // Collecting the cases into a set makes one comparison catch both a missing case and one too
    // many, whatever the order.
    QSet<UIUpdateState> offering;
    // The cases are written out by hand, so a new one is checked only once it is added here.
    for (auto state :
         {UIUpdateState::upToDate, UIUpdateState::checking, UIUpdateState::available, UIUpdateState::downloading,
          UIUpdateState::ready, UIUpdateState::checkError, UIUpdateState::downloadError, UIUpdateState::updateError}) {
        if (UIUpdateState(state).isUpdateAvailable())
            offering.insert(state);
    }
    EXPECT_EQ(offering,
              (QSet<UIUpdateState>{UIUpdateState::available, UIUpdateState::downloading, UIUpdateState::ready}));
}

// Every case goes to the engine and back unchanged, without a report, and its raw value names it.
template <class UI, class ToEngine>
void expectRoundTrips(ToEngine toEngine)
{
    // Shared by the whole loop and read once at the end, since no case may leave a report.
    LumoraTest::ReportingContainer reports;
    for (const UI value : UI::allCases()) {
        SCOPED_TRACE(value.rawValue().toStdString());
        // toEngine is a pointer to a member function, which lets one template serve enumerations
        // whose conversion methods have different names.
        EXPECT_EQ(UI((value.*toEngine)(), reports.container), value);
        // The stored name must lead back to the same case.
        EXPECT_EQ(UI::fromRawValue(value.rawValue()), value);
        EXPECT_EQ(value.id(), value.rawValue());
        QString capitalised = value.rawValue();
        // Turns "info" into "Info", which must match nothing. This needs each raw value to be
        // non-empty and to begin with a lower-case letter, or the changed name would equal the
        // original.
        capitalised[0] = capitalised[0].toUpper();
        EXPECT_EQ(UI::fromRawValue(capitalised), std::nullopt) << "names match case-sensitively";
    }
    EXPECT_TRUE(reports.take().isEmpty());
}

TEST(SettingsEnumerationTest, EveryCaseRoundTripsThroughTheEngine)
{
    expectRoundTrips<UIAppLanguage>(&UIAppLanguage::toLMCLanguage);
    expectRoundTrips<UINotificationState>(&UINotificationState::toLMCNotificationsDisabled);
    expectRoundTrips<UILogLevel>(&UILogLevel::toLMCLogLevel);
    expectRoundTrips<UIDistributionChannel>(&UIDistributionChannel::toLMCDistributionChannel);

    LumoraTest::ReportingContainer reports;
    // Proxy types are checked for the engine trip only, not for raw values. For none the engine
    // value has to be 1: 0 would also read back as none, but it leaves a report and would fail the
    // check after the loop.
    for (auto type : {UIProxyType::system, UIProxyType::http, UIProxyType::socks5, UIProxyType::none})
        EXPECT_EQ(UIProxyType(UIProxyType(type).toLMCProxyType(), reports.container), UIProxyType(type));
    EXPECT_TRUE(reports.take().isEmpty());
}

TEST(SettingsEnumerationTest, CaseOrdersRawValuesAndLabels)
{
    // The picker's order, not the engine's (debug is 0 there, info 1).
    const std::array<UILogLevel, 5> levels{UILogLevel::info, UILogLevel::debug, UILogLevel::warning, UILogLevel::error,
                                           UILogLevel::fatal};
    EXPECT_EQ(UILogLevel::allCases(), levels);
    // Being first in the picker does not change the engine number, so info still goes out as 1.
    EXPECT_EQ(rawValue(UILogLevel(UILogLevel::info).toLMCLogLevel()), 1);

    // French comes before English here, although the engine numbers English 1 and French 2.
    const std::array<UIAppLanguage, 6> languages{UIAppLanguage::system, UIAppLanguage::french,  UIAppLanguage::english,
                                                 UIAppLanguage::german, UIAppLanguage::spanish, UIAppLanguage::italian};
    EXPECT_EQ(UIAppLanguage::allCases(), languages);
    const LumoraTest::EnglishTexts english;
    QStringList labels;
    for (const auto language : UIAppLanguage::allCases())
        labels.append(language.label(english.texts));
    // Only the system entry is worded in English; each language is listed under its own name for
    // itself.
    EXPECT_EQ(labels, (QStringList{"Same as system", "Français", "English", "Deutsch", "Español", "Italiano"}));

    // The list is reused for the next enumeration, so leftovers would break the comparison.
    labels.clear();
    for (const auto state : UINotificationState::allCases())
        labels.append(state.label(english.texts));
    // Always leads and never comes second, while the engine has never at 0 and always at 5.
    EXPECT_EQ(labels,
              (QStringList{"Always", "Never", "For 1 hour", "Until tomorrow", "For three days", "For one week"}));
    EXPECT_EQ(UINotificationState(UINotificationState::forOneHour).rawValue(), "forOneHour");

    labels.clear();
    for (const auto type : UIProxyType::selectionOptions())
        labels.append(type.label(english.texts));
    // The picker offers three entries for four proxy types, so the protocol does not show up as a
    // choice of its own.
    EXPECT_EQ(labels, (QStringList{"None", "Same as system", "Manual configuration"}));
    // The empty label means that socks5 cannot be the type behind "Manual configuration".
    EXPECT_EQ(UIProxyType(UIProxyType::socks5).label(english.texts), QString());

    EXPECT_EQ(UIDistributionChannel::fromRawValue("internal"), UIDistributionChannel::internal);
    // Raw values are matched whole: the leading space is not trimmed away, so nothing is found.
    EXPECT_EQ(UILogLevel::fromRawValue(" info"), std::nullopt);
}
