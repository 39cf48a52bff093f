#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/Panes/ActivitiesViewController.h"
#include "Lumora/UI/MainWindow/Panes/ConflictsListViewController.h"
#include "Lumora/UI/MainWindow/Panes/ErrorsViewController.h"
#include "Lumora/UI/MainWindow/Panes/QuickConflictsResolutionViewController.h"
#include "Lumora/UI/MainWindow/Panes/StorageViewController.h"

#include "Platform/Async/VirtualClock.h"

#include "support/EnglishTexts.h"
#include "support/MainContentServices.h"
#include "support/RecordingSynchroObservers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Lumora;

namespace MainPaneHostsTests {

// The container the hosts resolve from: the main router, the built-in English texts, and what
// the activity pane observes and dates its rows by.
struct MainPaneContainer {
    MainPaneContainer()
    {
        container.store(QuorvantixDI::Factory::of<ViewRouter<MainViewTab>>(
            [router = router](const auto &, auto &) { return router; }));
        container.store(QuorvantixDI::Factory::of<LocalizedTextLookup>([this](const auto &, auto &) {
            return std::shared_ptr<LocalizedTextLookup>(std::shared_ptr<void>(), &english.lookup);
        }));
        container.store(QuorvantixDI::Factory::of<Platform::Clock>([c = clock](const auto &, auto &) { return c; }));
        observers.registerIn(container);
    }

    LumoraTest::EnglishTexts english;
    std::shared_ptr<ViewRouter<MainViewTab>> router = std::make_shared<ViewRouter<MainViewTab>>(MainViewTab::home);
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    LumoraTest::RecordingSynchroObservers observers;
    QuorvantixDI::SimpleResolver container;
};

struct HostCase {
    const char *name;
    std::function<TitledViewController *(QuorvantixDI::SimpleResolvable &)> make;
    const char *title;
    const char *viewName;
};

void PrintTo(const HostCase &c, std::ostream *os)
{
    *os << c.name;
}

class MainPaneHostTest : public ::testing::TestWithParam<HostCase> {
protected:
    MainPaneContainer services;
};

} // namespace MainPaneHostsTests

using namespace MainPaneHostsTests;

TEST_P(MainPaneHostTest, HostsItsPageUnderItsTitleWithTheMainRouter)
{
    const auto &c = GetParam();
    std::unique_ptr<TitledViewController> host(c.make(services.container));

    EXPECT_EQ(host->toolbarTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(host->navigableRouter(), services.router);
    ASSERT_NE(host->contentView(), nullptr);
    EXPECT_EQ(host->contentView()->objectName(), QString::fromLatin1(c.viewName));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MainPaneHostTest,
    ::testing::Values(
        HostCase{"activities", [](auto &container) { return new ActivitiesViewController(container); }, "Activity",
                 "ActivitiesView"},
        HostCase{"conflictsList", [](auto &container) { return new ConflictsListViewController(container); },
                 "Version conflicts", "ConflictsListView"},
        HostCase{"quickConflictsResolution",
                 [](auto &container) { return new QuickConflictsResolutionViewController(container, {}); },
                 "Version conflicts", "QuickConflictsResolutionView"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// The hosts given the main window's model hand it to their page.
TEST(MainPaneHostTest, TheStorageHostShowsItsPageOverTheMainModel)
{
    LumoraTest::MainContentServices services;
    MainViewModel model(services.container(), nullptr);
    StorageViewController host(services.container(), model, nullptr);
    EXPECT_EQ(host.toolbarTitle(), QStringLiteral("Storage"));
    EXPECT_EQ(host.navigableRouter(), services.router);
    ASSERT_NE(host.contentView(), nullptr);
    EXPECT_EQ(host.contentView()->objectName(), QStringLiteral("StorageView"));
}

TEST(MainPaneHostTest, TheErrorsHostShowsItsPageOverTheMainModel)
{
    LumoraTest::MainContentServices services;
    MainViewModel model(services.container(), nullptr);
    ErrorsViewController host(services.container(), model, nullptr);
    EXPECT_EQ(host.toolbarTitle(), QStringLiteral("Errors to fix"));
    EXPECT_EQ(host.navigableRouter(), services.router);
    ASSERT_NE(host.contentView(), nullptr);
    EXPECT_EQ(host.contentView()->objectName(), QStringLiteral("ErrorsView"));
    EXPECT_NE(host.contentView()->findChild<QWidget *>(QStringLiteral("QXContentUnavailableView")), nullptr);
}
