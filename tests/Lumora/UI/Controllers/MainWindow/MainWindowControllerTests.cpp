/*
 * Checks the window that MainWindowController builds and how it follows MainWindowRouter. The
 * controller gets its router from the fixture's container; the tests then navigate that same
 * router and look at the window's central widget. A screen is recognised by the object name that
 * PlaceholderScreen gives for a route kind.
 */
#include "Lumora/UI/Controllers/MainWindow/MainWindowController.h"
#include "Lumora/UI/Controllers/MainWindow/PlaceholderScreen.h"
#include "Lumora/Utils/Routers/MainWindowRouter.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QMainWindow>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

struct MainWindowControllerFixture : ::testing::Test {
    MainWindowControllerFixture()
    {
        // The factory hands out the fixture's own router, so a navigate() call in a test reaches
        // the controller.
        container.store(QuorvantixDI::Factory::of<MainWindowRouter>(
            [this](const QuorvantixDI::FactoryParameters &, QuorvantixDI::SimpleResolvable &) { return router; }));
    }

    std::shared_ptr<MainWindowRouter> router = std::make_shared<MainWindowRouter>();
    QuorvantixDI::SimpleResolver container;
};

} // namespace

TEST_F(MainWindowControllerFixture, OpensAtItsSizeOnTheCurrentRoute)
{
    MainWindowController controller(container, nullptr);

    EXPECT_EQ(controller.window()->size(), QSize(900, 600));
    EXPECT_EQ(controller.window()->minimumSize(), QSize(800, 550));
    ASSERT_NE(controller.window()->centralWidget(), nullptr);
    EXPECT_EQ(controller.window()->centralWidget()->objectName(),
              PlaceholderScreen::objectName(WindowRoute::Kind::preloading));
}

TEST_F(MainWindowControllerFixture, EveryRouteBuildsANewScreenEqualRoutesToo)
{
    MainWindowController controller(container, nullptr);
    // updateRequired stands twice in a row: a controller that skipped a route equal to the current
    // one would fail on the second.
    const WindowRoute routes[] = {WindowRoute::updateRequired(), WindowRoute::updateRequired(),
                                  WindowRoute::enableBackgroundActivity(), WindowRoute::mainWindow(std::nullopt),
                                  WindowRoute::onboarding(std::nullopt, std::nullopt, std::nullopt)};

    for (const WindowRoute &route : routes) {
        // A QPointer becomes null if navigation deletes the old screen, so a new screen allocated
        // at the same address still counts as different.
        QPointer<QWidget> previous = controller.window()->centralWidget();
        router->navigate(route);

        QWidget *shown = controller.window()->centralWidget();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, previous.data()) << "each route gets a screen of its own";
        EXPECT_EQ(shown->objectName(), PlaceholderScreen::objectName(route.kind()));
    }
}
