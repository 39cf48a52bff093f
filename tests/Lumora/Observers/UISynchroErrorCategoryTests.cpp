/*
 * Pins the raw value, sort position and English title of each error category, and the parsing of
 * raw values back into categories. One table drives the round trip, while two further tests cover
 * rejected strings and sorting.
 */
#include "Lumora/Observers/UISynchroErrorCategory.h"
#include "support/EnglishTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Lumora::UISynchroErrorCategory;

namespace {

struct CategoryRow {
    UISynchroErrorCategory category;
    const char *rawValue;
    int order;
    const char *title;
};

// The order column runs from 0 to 4 without gaps, and the row count is compared with the list of
// all categories, so a new category needs a row here.
const CategoryRow kCategories[] = {
    {UISynchroErrorCategory::systemAndPermissions, "systemAndPermissions", 0, "System and permissions"},
    {UISynchroErrorCategory::conflicts, "conflicts", 1, "Version conflicts"},
    {UISynchroErrorCategory::filesToCheck, "filesToCheck", 2, "Files to verify"},
    {UISynchroErrorCategory::synchronizationDirectories, "synchronizationDirectories", 3, "Sync folders"},
    {UISynchroErrorCategory::storage, "storage", 4, "Storage"},
};

TEST(UISynchroErrorCategory, RawValueOrderAndTitleOfEachCategoryRoundTrip)
{
    LumoraTest::EnglishTexts english;
    ASSERT_EQ(std::size(kCategories), Lumora::uiSynchroErrorCategoryAllCases.size());
    for (const auto &row : kCategories) {
        // Adds the raw value to failure messages, since all rows share the same assertions.
        SCOPED_TRACE(row.rawValue);
        EXPECT_EQ(row.category.rawValue(), QString::fromLatin1(row.rawValue));
        EXPECT_EQ(row.category.id(), row.category.rawValue());
        EXPECT_EQ(row.category.order(), row.order);
        EXPECT_EQ(row.category.title(english.texts), QString::fromLatin1(row.title));
        const auto parsed = UISynchroErrorCategory::fromRawValue(row.category.rawValue());
        // Must be fatal, as the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, row.category);
    }
}

TEST(UISynchroErrorCategory, FromRawValueIsCaseSensitiveAndTakesNothingElse)
{
    // Covers wrong case, a missing last letter, empty text and a leading space: the parser neither
    // trims nor folds case.
    for (const char *text : {"Storage", "STORAGE", "conflict", "", " storage", "systemandpermissions"})
        EXPECT_FALSE(UISynchroErrorCategory::fromRawValue(QString::fromLatin1(text)).has_value()) << text;
}

TEST(UISynchroErrorCategory, SortsByOrder)
{
    std::vector<UISynchroErrorCategory> categories{UISynchroErrorCategory::storage, UISynchroErrorCategory::conflicts,
                                                   UISynchroErrorCategory::systemAndPermissions};
    // Sorts through the category's own less-than: positions 4, 1, 0 become 0, 1, 4.
    std::sort(categories.begin(), categories.end());
    EXPECT_EQ(categories, (std::vector<UISynchroErrorCategory>{UISynchroErrorCategory::systemAndPermissions,
                                                               UISynchroErrorCategory::conflicts,
                                                               UISynchroErrorCategory::storage}));

    // Starts from the reversed list, so the sort has to move elements, and then expects the list
    // of all categories to be in display order already.
    std::vector<UISynchroErrorCategory> all(Lumora::uiSynchroErrorCategoryAllCases.rbegin(),
                                            Lumora::uiSynchroErrorCategoryAllCases.rend());
    std::sort(all.begin(), all.end());
    EXPECT_TRUE(std::equal(all.begin(), all.end(), Lumora::uiSynchroErrorCategoryAllCases.begin()));
    const UISynchroErrorCategory storage = UISynchroErrorCategory::storage;
    // std::sort requires a strict ordering, in which no element comes before itself.
    EXPECT_FALSE(storage < storage);
    EXPECT_TRUE(UISynchroErrorCategory(UISynchroErrorCategory::conflicts) < storage);
}

} // namespace
