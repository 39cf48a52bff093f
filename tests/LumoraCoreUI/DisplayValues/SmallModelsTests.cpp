/*
 * Tests two small display types: the conflict information of a node, whose date is converted from
 * seconds since 1970, and the synchronisation mode with its raw strings, icons and texts.
 * Conversions that cannot succeed must give an invalid date or an empty result, not a plausible
 * wrong value.
 */
#include "LumoraCoreUI/DisplayValues/UINodeConflictInfo.h"
#include "LumoraCoreUI/DisplayValues/UISynchroMode.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "support/EnglishTexts.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Lumora;

TEST(UINodeConflictInfoTest, ConvertsSecondsSince1970KeepingTheFraction)
{
    const UINodeConflictInfo epoch(NodeConflictInfo(QStringLiteral("Jane"), 10, 0));
    EXPECT_EQ(epoch.lastModificationDate, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    NodeConflictInfo fractional(QStringLiteral("Jane"), 10, 0);
    // Setting the field directly brings in a fraction: 1.25 seconds must become 1250 ms, where
    // cutting to whole seconds would give 1000.
    fractional.lastModificationDate = 1.25;
    EXPECT_EQ(UINodeConflictInfo(fractional).lastModificationDate.toMSecsSinceEpoch(), 1250);
    EXPECT_NE(epoch, UINodeConflictInfo(NodeConflictInfo(QStringLiteral("Jane"), 11, 0)));
    // The constructor that takes a finished date gives the same value as the conversion from the
    // engine.
    EXPECT_EQ(epoch, UINodeConflictInfo(QStringLiteral("Jane"), 10, epoch.lastModificationDate));
}

// Second counts near the 64-bit limits overflow when scaled to milliseconds, so the result must be
// an invalid date and not one that has wrapped around.
TEST(UINodeConflictInfoTest, AnEngineDateBeyondWhatADateHoldsGivesNoDate)
{
    for (const qint64 seconds : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()})
        EXPECT_FALSE(
            UINodeConflictInfo(NodeConflictInfo(QStringLiteral("Jane"), 10, seconds)).lastModificationDate.isValid())
            << seconds;
}

TEST(UINodeConflictInfoTest, ThePlaceholderIsMadeOnce)
{
    const UINodeConflictInfo &first = UINodeConflictInfo::placeholder();
    EXPECT_EQ(first.authorName, QStringLiteral("Jane Doe"));
    EXPECT_EQ(first.fileSize, 31415);
    // Comparing addresses proves that one shared object is returned, so the date stays the same
    // between calls and references to it may be kept.
    EXPECT_EQ(&UINodeConflictInfo::placeholder(), &first);
    EXPECT_EQ(UINodeConflictInfo::placeholder().lastModificationDate, first.lastModificationDate);
}

TEST(UISynchroModeTest, RawValuesIconsAndDescriptions)
{
    EXPECT_EQ(UISynchroMode::fromRawValue(QStringLiteral("availableOffline")), UISynchroMode::availableOffline);
    EXPECT_EQ(UISynchroMode::fromRawValue(QStringLiteral("storeOnline")), UISynchroMode::storeOnline);
    // Matching is exact: a capital first letter, storedOnline in place of storeOnline, and the
    // empty string all give no mode.
    for (const char *text : {"AvailableOffline", "storedOnline", ""})
        EXPECT_FALSE(UISynchroMode::fromRawValue(QString::fromLatin1(text))) << text;

    const auto all = UISynchroMode::allCases();
    // Later lines index the list, so this check stops the test before reading past its end. The
    // order is part of the expectation too: storeOnline first, then availableOffline.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], UISynchroMode::storeOnline);
    EXPECT_EQ(all[0].id(), QStringLiteral("storeOnline"));
    EXPECT_EQ(all[1].rawValue(), QStringLiteral("availableOffline"));
    EXPECT_EQ(all[0].icon(), LumoraResources::cloud());
    EXPECT_EQ(all[1].icon(), LumoraResources::computer());
    const LumoraTest::EnglishTexts english;
    EXPECT_EQ(all[0].description(english.texts), english.texts.storedOnlineDescription());
    EXPECT_EQ(all[1].description(english.texts), english.texts.availableOfflineDescription());
    EXPECT_NE(qHash(all[0]), qHash(all[1]));
}
