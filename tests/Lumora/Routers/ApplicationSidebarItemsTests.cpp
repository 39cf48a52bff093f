/*
 * Checks the sidebar entries of the main window and of the preferences, and the lookup from an
 * entry back to its tab. A table of cases calls each getter through a member pointer and compares
 * the entry's parts and both lookups. The remaining tests show that the lookup goes by value and
 * that the main window's list ends with an action that belongs to no tab.
 */
#include "Lumora/Routers/ApplicationSidebarItems.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include "support/EnglishTexts.h"

#include <gmock/gmock.h>

using namespace Lumora;

namespace ApplicationSidebarItemsTests {

struct ItemCase {
    const char *name;
    // Pointer to a const getter, which lets one test body fetch a different entry for each case.
    const SidebarItem &(ApplicationSidebarItems::*item)() const;
    const char *iconName;
    const char *title;
    // Empty means that the entry must carry no such value, as in the three preferences rows.
    std::optional<QString> matomo;
    // Each row sets exactly one of the two tabs; the empty one states that the other lookup must
    // find nothing.
    std::optional<MainViewTab> mainTab;
    std::optional<PreferencesViewTab> preferencesTab;
};

// Failures name the case, not its bytes.
void PrintTo(const ItemCase &c, std::ostream *os)
{
    *os << c.name;
}

class ApplicationSidebarItemsTest : public ::testing::TestWithParam<ItemCase> {
protected:
    LumoraTest::EnglishTexts english;
    // Has to stay below english: members are initialised in declaration order, and this one is
    // built from english.texts.
    ApplicationSidebarItems items{english.texts};
};

} // namespace ApplicationSidebarItemsTests

using namespace ApplicationSidebarItemsTests;

TEST_P(ApplicationSidebarItemsTest, BuildsTheEntryAndMapsItToItsTabOnly)
{
    const auto &c = GetParam();
    // The inner parentheses are required, because a call binds tighter than the member-pointer
    // operator.
    const SidebarItem &item = (items.*c.item)();

    EXPECT_EQ(item.icon().name(), QString::fromLatin1(c.iconName));
    EXPECT_EQ(item.title(), QString::fromUtf8(c.title));
    EXPECT_EQ(item.matomo(), c.matomo);
    EXPECT_EQ(item.type(), SidebarItem::ItemType::navigation);
    // Both lookups run for each entry. The storage entry must give MainViewTab::storage here and
    // nothing below, while the general entry gives nothing here and PreferencesViewTab::general
    // below.
    EXPECT_EQ(items.mainViewTab(item), c.mainTab);
    EXPECT_EQ(items.preferencesViewTab(item), c.preferencesTab);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ApplicationSidebarItemsTest,
    ::testing::Values(ItemCase{"home", &ApplicationSidebarItems::home, "house", "Home", QStringLiteral("openHome"),
                               MainViewTab::home, std::nullopt},
                      ItemCase{"activities", &ApplicationSidebarItems::activities, "circular-arrows-clockwise",
                               "Activity", QStringLiteral("openActivity"), MainViewTab::activities, std::nullopt},
                      ItemCase{"storage", &ApplicationSidebarItems::storage, "hard-disk-drive", "Storage",
                               QStringLiteral("openStorage"), MainViewTab::storage, std::nullopt},
                      ItemCase{"general", &ApplicationSidebarItems::general, "settings", "General", std::nullopt,
                               std::nullopt, PreferencesViewTab::general},
                      ItemCase{"accounts", &ApplicationSidebarItems::accounts, "user-sync", "Syncs", std::nullopt,
                               std::nullopt, PreferencesViewTab::accounts},
                      ItemCase{"advanced", &ApplicationSidebarItems::advanced, "hammer-wrench", "Advanced",
                               std::nullopt, std::nullopt, PreferencesViewTab::advanced}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(ApplicationSidebarItemsMappingTest, AnItemMapsByEqualityNotByIdentity)
{
    LumoraTest::EnglishTexts english;
    const ApplicationSidebarItems items(english.texts);
    // Built by hand with the same icon, title, matomo value and type as the storage entry, so it
    // is equal to it but a different object.
    const SidebarItem rebuiltStorage(LumoraResources::hardDiskImage(), QStringLiteral("Storage"),
                                     QStringLiteral("openStorage"), SidebarItem::ItemType::navigation);
    // Differs from the storage entry only in the absent matomo value, which is enough to lose the
    // tab.
    const SidebarItem storageWithoutAnalytics(LumoraResources::hardDiskImage(), QStringLiteral("Storage"), std::nullopt,
                                              SidebarItem::ItemType::navigation);
    // Differs only in its type: an action with the icon and title of a page still maps to no tab.
    const SidebarItem storageAsAction(LumoraResources::hardDiskImage(), QStringLiteral("Storage"),
                                      QStringLiteral("openStorage"), SidebarItem::ItemType::action);
    const SidebarItem openInFinder(LumoraResources::finder(), QStringLiteral("Open in file manager"),
                                   QStringLiteral("openSyncDir"), SidebarItem::ItemType::action);

    EXPECT_EQ(items.mainViewTab(rebuiltStorage), MainViewTab::storage);
    EXPECT_EQ(items.mainViewTab(storageWithoutAnalytics), std::nullopt);
    EXPECT_EQ(items.mainViewTab(storageAsAction), std::nullopt);
    EXPECT_EQ(items.mainViewTab(openInFinder), std::nullopt);
    EXPECT_EQ(items.preferencesViewTab(openInFinder), std::nullopt);
}

TEST(ApplicationSidebarItemsMainViewTest, ListsTheThreePagesThenTheFolderAction)
{
    LumoraTest::EnglishTexts english;
    const ApplicationSidebarItems items(english.texts);
    const QList<SidebarItem> rows = items.mainViewItems();

    // Fatal, because the at() calls below need four rows to exist.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(0), items.home());
    EXPECT_EQ(rows.at(1), items.activities());
    EXPECT_EQ(rows.at(2), items.storage());
    const SidebarItem &action = rows.at(3);
    EXPECT_EQ(action, items.openInFinder());
    EXPECT_EQ(action.icon().name(), QStringLiteral("finder"));
    EXPECT_EQ(action.title(), QStringLiteral("Open in file manager"));
    EXPECT_EQ(action.matomo(), QStringLiteral("openSyncDir"));
    // The two flags differ for an action: it reacts to a click but cannot become the selected row,
    // which fits its having no tab.
    EXPECT_TRUE(action.isClickable());
    EXPECT_FALSE(action.canBeSelected());
    EXPECT_EQ(items.mainViewTab(action), std::nullopt);
}
