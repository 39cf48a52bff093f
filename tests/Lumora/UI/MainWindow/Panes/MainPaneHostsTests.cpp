/*
 * Builds the main pane for each kind of detail and checks that the host carries the right title,
 * the main router and the right page. `makeMainPane` receives the services, one shared model and
 * an optional blocking error, and the test then looks through the scroll area, if there is one, to
 * find the page. The expectations live in the table, so another detail is covered by adding a row.
 */
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/Panes/MainPanes.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

#include "support/MainContentServices.h"
#include "support/UsersTreeValues.h"

#include <QScrollArea>

#include <gtest/gtest.h>

#include <memory>

using namespace Lumora;

namespace MainPaneHostsTests {

// One row of the table. `name` becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores. The blocking error is a separate flag because the page depends
// on both the detail and the presence of an error.
struct HostCase {
    const char *name;
    MainViewDetail detail;
    bool withBlockingError;
    const char *title;
    const char *viewName;
};

// GoogleTest finds this function through the namespace of HostCase, so it must stay beside the
// struct. Without it a failure would print the raw bytes of the row.
void PrintTo(const HostCase &c, std::ostream *os)
{
    *os << c.name;
}

class MainPaneHostTest : public ::testing::TestWithParam<HostCase> {
protected:
    std::unique_ptr<TitledViewController> make(const HostCase &c)
    {
        const MainPaneServices paneServices(services.container());
        std::optional<UIBlockingError> error;
        if (c.withBlockingError)
            error = UIBlockingError(UIDrive(40, 42, QStringLiteral("Family"), true, std::nullopt),
                                    UISynchro(LumoraTest::makeSynchro(5, 40)), BlockingSynchroError::asleep,
                                    paneServices.texts);
        // `makeMainPane` returns a plain pointer, and the unique_ptr takes ownership of it here.
        // The same model fills two roles, the current synchro and the welcome part.
        return std::unique_ptr<TitledViewController>(makeMainPane({.container = services.container(),
                                                                   .services = paneServices,
                                                                   .currentSynchro = model,
                                                                   .welcome = model,
                                                                   .detail = c.detail,
                                                                   .blockingError = error}));
    }

    // The order of these two members matters: the model is built from the container in `services`,
    // and being declared last it is destroyed first, while the services still exist.
    LumoraTest::MainContentServices services;
    MainViewModel model{services.container(), nullptr};
};

// The page itself, inside the scroll area home lives in.
QWidget *page(const TitledViewController &host)
{
    // When the content view is not a scroll area the cast gives null and the view itself is the
    // page. A null content view also ends up as a null result, which the test checks before using
    // it.
    if (auto *scroll = qobject_cast<QScrollArea *>(host.contentView()))
        return scroll->widget();
    return host.contentView();
}

} // namespace MainPaneHostsTests

using namespace MainPaneHostsTests;

TEST_P(MainPaneHostTest, HostsItsPageUnderItsTitleWithTheMainRouter)
{
    const auto &c = GetParam();
    const std::unique_ptr<TitledViewController> host = make(c);

    // The null checks use ASSERT because the lines after them dereference the pointer.
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->objectName(), QStringLiteral("TitledViewController"));
    EXPECT_EQ(host->toolbarTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(host->navigableRouter(), services.router);
    ASSERT_NE(page(*host), nullptr);
    EXPECT_EQ(page(*host)->objectName(), QString::fromLatin1(c.viewName));
}

// Titles alone cannot tell the rows apart: three of them expect "Home" and two "Version
// conflicts". The page's object name is what shows which view was really built.
INSTANTIATE_TEST_SUITE_P(
    Table, MainPaneHostTest,
    ::testing::Values(HostCase{"home", MainViewDetail::home(), false, "Home", "HomeView"},
                      HostCase{"activities", MainViewDetail::activities(), false, "Activity", "ActivitiesView"},
                      HostCase{"storage", MainViewDetail::storage(), false, "Storage", "StorageView"},
                      HostCase{"blockingError", MainViewDetail::blockingError(), true, "Home", "BlockingErrorView"},
                      // Without an error to show, the blocking-error page is home.
                      HostCase{"blockingErrorGone", MainViewDetail::blockingError(), false, "Home", "HomeView"},
                      HostCase{"errors", MainViewDetail::errors(), false, "Errors to fix", "ErrorsView"},
                      HostCase{"conflictsList", MainViewDetail::conflictsList(), false, "Version conflicts",
                               "ConflictsListView"},
                      HostCase{"quickConflictsResolution", MainViewDetail::quickConflictsResolution({}), false,
                               "Version conflicts", "QuickConflictsResolutionView"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });
