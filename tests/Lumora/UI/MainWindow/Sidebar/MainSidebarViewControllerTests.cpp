/*
 * Builds the sidebar widget over the fake world, shows it at 260 by 500 and checks what a user
 * would meet: keyboard navigation, the synchronisation selector, insets and painted colours. Child
 * widgets are looked up by object name, so renaming one breaks these tests. Input goes in as key
 * events or cache publications, and results are read from the widgets, the router and the file
 * opener. The header test at the end needs neither the world nor the controller.
 */
#include "Lumora/UI/MainWindow/Sidebar/MainSidebarViewController.h"
#include "Lumora/UI/MainWindow/Sidebar/SidebarHeaderView.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineView.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarCellLayout.h"
#include "Platform/Reactive/CurrentValueSubject.h"

#include "support/MainFrameWorld.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

namespace MainSidebarViewControllerTests {

// One drive, one synchronisation, selected.
struct SidebarWidgetWorld {
    // The cache is filled and the context sent before the controller exists, so its first load
    // already has a current synchronisation. Resizing and showing come before the drain, which
    // lets the layout settle at that size.
    SidebarWidgetWorld()
    {
        const LumoraTest::FakeSynchroCache::Users users = LumoraTest::familyDriveUsers();
        world.cache->store(users);
        const SynchroContext context = UsersObservation::allSynchros(users).first();
        current.send(UISynchroContext(context, world.english.texts));
        sidebar = std::make_unique<MainSidebarViewController>(
            MainSidebarModel::Selection{current.publisher(),
                                        [this](const UISynchro &synchro) { picked << synchro.dbId; }},
            world.reporting.container);
        sidebar->resize(260, 500);
        sidebar->show();
        TestSupport::drainEvents();
    }

    // The sidebar is declared last and so destroyed first, while the world and the subject it was
    // given are still alive.
    LumoraTest::MainFrameWorld world;
    Platform::CurrentValueSubject<std::optional<UISynchroContext>> current{std::nullopt};
    QList<qint64> picked;
    std::unique_ptr<MainSidebarViewController> sidebar;
};

} // namespace MainSidebarViewControllerTests

using namespace MainSidebarViewControllerTests;

TEST(MainSidebarViewControllerTest, ArrowsMoveTheSelectionAndTheRouterAndReturnOpensTheFolder)
{
    SidebarWidgetWorld w;
    auto *outline = w.sidebar->findChild<ClickableOutlineView *>(QStringLiteral("outlineView"));
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->model()->rowCount(), 4);
    // value(0) yields an invalid index, with row -1, when nothing is selected, so the check fails
    // cleanly instead of reading past an empty list.
    EXPECT_EQ(outline->selectionModel()->selectedRows().value(0).row(), 0);

    outline->setFocus();
    QTest::keyClick(outline, Qt::Key_Down);
    TestSupport::drainEvents();
    EXPECT_EQ(outline->selectionModel()->selectedRows().value(0).row(), 1);
    EXPECT_EQ(w.world.router->currentPath().mainTab, MainViewTab::activities);

    // Return acts on the current row, so row 3, which opens the folder, is made current first.
    outline->setCurrentIndex(outline->model()->index(3, 0));
    QTest::keyClick(outline, Qt::Key_Return);
    ASSERT_EQ(w.world.opener->opened.size(), 1);
    EXPECT_TRUE(w.world.opener->opened.at(0).isLocalFile());
}

// The world's one synchronisation pairs a folder with a remote folder: its folder over its drive.
TEST(MainSidebarViewControllerTest, OneSynchronisationIsAPlainLabel)
{
    SidebarWidgetWorld w;
    auto *selector = w.sidebar->findChild<QWidget *>(QStringLiteral("SynchroSelectorView"));
    ASSERT_NE(selector, nullptr);
    // With a single synchronisation there is nothing to choose, so no button is expected.
    EXPECT_EQ(selector->findChild<QWidget *>(QStringLiteral("selectorButton")), nullptr);
    auto *title = selector->findChild<QLabel *>(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Sync 5"));
    auto *subtitle = selector->findChild<QLabel *>(QStringLiteral("subtitle"));
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->text(), QStringLiteral("Family"));
}

// The logo, the picker and the rows' icons start at one inset; the sidebar has a background of
// its own, and a selected row is a rounded highlight inset from the sidebar's edges.
TEST(MainSidebarViewControllerTest, OneInsetItsOwnBackgroundAndARoundedSelection)
{
    SidebarWidgetWorld w;
    auto *sidebar = w.sidebar.get();
    auto *outline = sidebar->findChild<ClickableOutlineView *>(QStringLiteral("outlineView"));
    auto *selector = sidebar->findChild<QWidget *>(QStringLiteral("SynchroSelectorView"));
    auto *header = sidebar->findChild<QWidget *>(QStringLiteral("SidebarHeaderView"));
    ASSERT_TRUE(outline && selector && header);
    const int inset = MainSidebarViewController::kInset;
    EXPECT_EQ(header->mapTo(sidebar, QPoint(0, 0)).x(), inset);
    EXPECT_EQ(selector->mapTo(sidebar, QPoint(0, 0)).x(), inset);
    const QRect row = outline->visualRect(outline->model()->index(0, 0));
    const QPoint rowInSidebar = outline->viewport()->mapTo(sidebar, row.topLeft());
    EXPECT_EQ(rowInSidebar.x(), MainSidebarViewController::kRowsInset);
    // The row itself starts at kRowsInset; adding the icon's offset inside the row must land on
    // kInset. compute() works from the row's rectangle, so row.x() is taken off to get that
    // offset.
    EXPECT_EQ(rowInSidebar.x() + SidebarCellLayout::compute(row, false).icon.x() - row.x(), inset);

    const QImage grab = sidebar->grab().toImage();
    const QColor sidebarColour = sidebar->palette().color(QPalette::Base);
    // Guards the pixel checks: were Base and Window the same colour, a sidebar without its own
    // background would pass unnoticed.
    EXPECT_NE(sidebarColour, sidebar->palette().color(QPalette::Window));
    EXPECT_EQ(grab.pixelColor(2, rowInSidebar.y() + row.height() / 2), sidebarColour) << "beside the selection";
    // The row's top-left pixel lies outside the rounded highlight, while a point two pixels
    // further in at mid-height lies within it; a square highlight would colour the corner too.
    EXPECT_EQ(grab.pixelColor(rowInSidebar.x(), rowInSidebar.y()), sidebarColour) << "a rounded corner";
    EXPECT_NE(grab.pixelColor(rowInSidebar.x() + 2, rowInSidebar.y() + row.height() / 2), sidebarColour)
        << "inside the selection";
}

// Without a synchronisation the selector has nothing to show.
TEST(MainSidebarViewControllerTest, TheSelectorIsEmptyWithoutASynchronisation)
{
    LumoraTest::MainFrameWorld world;
    Platform::CurrentValueSubject<std::optional<UISynchroContext>> current{std::nullopt};
    MainSidebarViewController sidebar(MainSidebarModel::Selection{current.publisher(), [](const UISynchro &) {}},
                                      world.reporting.container);
    sidebar.resize(260, 500);
    sidebar.show();
    TestSupport::drainEvents();
    auto *selector = sidebar.findChild<QWidget *>(QStringLiteral("SynchroSelectorView"));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->findChild<QWidget *>(QStringLiteral("SynchroLabelView")), nullptr);

    // Nothing is sent through the current subject, so the label must come from the cache's list
    // and not from a selection.
    world.cache->publish(LumoraTest::familyDriveUsers());
    TestSupport::drainEvents();
    EXPECT_NE(selector->findChild<QWidget *>(QStringLiteral("SynchroLabelView")), nullptr);
}

TEST(SidebarHeaderView, NamesTheApplicationWhateverTheProgramIsCalled)
{
    // If the test program's display name equalled the application's, a header reading the wrong
    // one would still pass, so the test first makes sure they differ.
    ASSERT_NE(QGuiApplication::applicationDisplayName(), Lumora::Constants::appName()) << "a test program";
    SidebarHeaderView header;
    auto *name = header.findChild<QLabel *>(QStringLiteral("appName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), Lumora::Constants::appName());
}
