/*
 * Switches titled pages into a split view controller and checks what they write into their
 * surroundings: the window title, the title item and the go-back item. The go-back item depends on
 * the depth of the page's router: it is there for a page with more than one level and absent for
 * one level or no router. Clicking it must reach the router of the page shown now, which the tests
 * read from the fake router's list of removals. The last tests cover pages outside a split view.
 */
#include "SplitView/SplitViewFixture.h"
#include "support/FakeNavigableRouter.h"

#include "LumoraCoreUI/Widgets/Navigation/SplitView/GoBackToolbarItem.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemIdentifier.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarTitleItem.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

using namespace Lumora;
using namespace SplitViewFixture;

namespace {

// The depth of a page's router: no router at all, one level, or two.
enum class PageDepth { noRouter, shallow, deep };

// The router is shared with the page so that a test can question it afterwards. The page pointer
// does not own: the controller deletes the page when another replaces it.
struct ShownPage {
    std::shared_ptr<FakeNavigableRouter> router;
    TitledViewController *page = nullptr;
};

ShownPage showTitledPage(TestSplitViewController &controller, const QString &title, PageDepth depth)
{
    ShownPage shown;
    // Without a router the pointer stays null and is passed on like that; otherwise the fake
    // starts with 2 levels or 1.
    if (depth != PageDepth::noRouter)
        shown.router = std::make_shared<FakeNavigableRouter>(depth == PageDepth::deep ? 2 : 1);
    auto *content = new QLabel(title);
    content->setObjectName(QStringLiteral("content"));
    shown.page = new TitledViewController(title, shown.router, content);
    controller.switchContentViewController(shown.page);
    return shown;
}

// An empty `defaultItems` keeps the controller's own toolbar items, and an empty `earlierPage`
// makes the tested page the first titled one.
struct GoBackCase {
    const char *name;
    std::optional<QStringList> defaultItems;
    std::optional<PageDepth> earlierPage;
    PageDepth page;
    QStringList expected;
};

const QStringList kWithTitle{"TrackingSplitView", "Space", "TitleLabel", "FlexibleSpace"};
// Without a title item the go-back item has nothing to stand in front of, and the expected list
// has it at the end.
const QStringList kWithoutTitle{"TrackingSplitView", "Space"};

class TitledGoBackTest : public ::testing::TestWithParam<GoBackCase> {};

} // namespace

TEST_P(TitledGoBackTest, TheGoBackItemFollowsTheShownPagesDepth)
{
    const GoBackCase &row = GetParam();
    Window shown(new TestSplitViewController(row.defaultItems));
    Toolbar &toolbar = *shown.controller->toolbar();
    ShownPage earlier;
    if (row.earlierPage)
        earlier = showTitledPage(*shown.controller, "Earlier", *row.earlierPage);
    // Null unless the earlier page was a deep one. The QPointer also turns null if the next switch
    // deletes the item, so the comparison below cannot meet a dead pointer.
    QPointer<QAction> earlierGoBack = toolbar.item(ToolbarItemIdentifier::goBack());

    const ShownPage current = showTitledPage(*shown.controller, "Current", row.page);
    EXPECT_EQ(identifiers(toolbar), row.expected);
    QAction *goBack = toolbar.item(ToolbarItemIdentifier::goBack());
    // A shallow page and one without a router must remove the item that an earlier deep page left,
    // and then there is nothing to click.
    if (row.page != PageDepth::deep) {
        EXPECT_EQ(goBack, nullptr);
        return;
    }
    ASSERT_NE(goBack, nullptr);
    EXPECT_TRUE(goBack->isEnabled());
    // The item acts on its target, so an item kept from the earlier page has to point to the new
    // one.
    EXPECT_EQ(qobject_cast<GoBackToolbarItem *>(goBack)->target(), current.page);
    if (earlierGoBack) {
        EXPECT_EQ(goBack, earlierGoBack.data()) << "a present item is re-targeted, not inserted again";
    }

    // Clicking acts on the page shown now, once, one level.
    auto *button = qobject_cast<QToolButton *>(toolbar.widgetForAction(goBack));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "GoBack");
    QTest::mouseClick(button, Qt::LeftButton);
    // One entry of value 1 means one call that removed one level, which takes the depth from 2 to
    // 1. A connection made twice would leave two entries.
    EXPECT_EQ(current.router->removals(), QList<int>{1});
    EXPECT_EQ(current.router->depth(), 1);
    // The earlier router is still alive through `earlier`, so a click that reached it would be
    // seen here.
    if (earlier.router) {
        EXPECT_TRUE(earlier.router->removals().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TitledGoBackTest,
    ::testing::Values(
        GoBackCase{"PageWithoutRouterAfterDeeperPage", std::nullopt, PageDepth::deep, PageDepth::noRouter, kWithTitle},
        GoBackCase{"DeeperPageInTheDefaultToolbar",
                   std::nullopt,
                   std::nullopt,
                   PageDepth::deep,
                   {"TrackingSplitView", "Space", "GoBack", "TitleLabel", "FlexibleSpace"}},
        GoBackCase{"DeeperPageWithoutTitleItem",
                   kWithoutTitle,
                   std::nullopt,
                   PageDepth::deep,
                   {"TrackingSplitView", "Space", "GoBack"}},
        GoBackCase{"DeeperPageAfterDeeperPage",
                   std::nullopt,
                   PageDepth::deep,
                   PageDepth::deep,
                   {"TrackingSplitView", "Space", "GoBack", "TitleLabel", "FlexibleSpace"}},
        GoBackCase{"ShallowPageAfterDeeperPage", std::nullopt, PageDepth::deep, PageDepth::shallow, kWithTitle}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(TitledViewControllerTest, ShowingThePageWritesItsTitleIntoTheWindowAndTheTitleItem)
{
    Window shown(new TestSplitViewController);
    showTitledPage(*shown.controller, "Activity", PageDepth::noRouter);
    EXPECT_EQ(shown.window.windowTitle(), "Activity");
    auto *titleItem =
        qobject_cast<ToolbarTitleItem *>(shown.controller->toolbar()->item(ToolbarItemIdentifier::titleLabel()));
    ASSERT_NE(titleItem, nullptr);
    EXPECT_EQ(titleItem->stringValue(), "Activity");
    // The label in the window is looked up separately, which shows that the item's text reaches
    // the widget on screen.
    EXPECT_EQ(shown.window.findChild<QLabel *>("TitleLabel")->text(), "Activity");
}

TEST(TitledViewControllerTest, TheFirstPageOfANewWindowFindsTheToolbarAlready)
{
    // Pages are shown before the controller around them: the toolbar must be there first.
    auto *controller = new TestSplitViewController;
    auto *page = new TitledViewController("Home", std::make_shared<FakeNavigableRouter>(2), new QWidget);
    // The page is switched in while the controller has no window yet, so title and items can be
    // written only when the window is shown.
    controller->switchContentViewController(page);
    QMainWindow window;
    window.setCentralWidget(controller);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Home");
    EXPECT_EQ(identifiers(*controller->toolbar()),
              QStringList({"TrackingSplitView", "Space", "GoBack", "TitleLabel", "FlexibleSpace"}));
}

TEST(TitledViewControllerTest, InAWindowWithoutToolbarOnlyTheWindowTitleIsSet)
{
    QMainWindow window;
    // Three levels would call for a go-back item, but without a toolbar the page must neither
    // create one nor touch the router.
    auto router = std::make_shared<FakeNavigableRouter>(3);
    window.setCentralWidget(new TitledViewController("Storage", router, new QWidget));
    window.show();
    EXPECT_EQ(window.windowTitle(), "Storage");
    EXPECT_TRUE(window.findChildren<QToolBar *>().isEmpty());
    EXPECT_TRUE(router->removals().isEmpty());
}

TEST(TitledViewControllerTest, ThePageFillsItsHostAndTakesFocus)
{
    auto *content = new QWidget;
    TitledViewController page("Errors", nullptr, content);
    page.resize(300, 200);
    // Showing the page activates its layout; the content's geometry is settled only after that.
    page.show();
    // The content starts at 0, 0 and has the page's full size, so the layout leaves no margins.
    EXPECT_EQ(content->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(page.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(page.navigableRouter(), nullptr);
    EXPECT_EQ(page.toolbarTitle(), "Errors");
}
