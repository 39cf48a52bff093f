/*
 * Puts split view controllers into real main windows and checks the toolbar, the panes and who
 * deletes what. Showing a controller installs its toolbar in the window around it, in place of the
 * toolbar of the controller shown before. Switching the content swaps the second pane at once but
 * leaves the old page to a deferred deletion. No event loop runs here, so the tests deliver posted
 * events by hand wherever a deletion or a new layout has to take effect before the next check.
 */
#include "SplitViewFixture.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Navigation/BaseViewController.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/GoBackToolbarItem.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemIdentifier.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarTitleItem.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QGuiApplication>
#include <QLabel>
#include <QSplitterHandle>
#include <QTest>
#include <QUuid>

#include <gmock/gmock.h>

using namespace Lumora;
using namespace SplitViewFixture;
using ::testing::ElementsAre;

TEST(SplitViewControllerTest, ShownInAMainWindowItInstallsItsDefaultToolbar)
{
    Window shown(new TestSplitViewController);
    Toolbar *toolbar = shown.controller->toolbar();
    ASSERT_EQ(Toolbar::installedIn(&shown.window), toolbar);
    EXPECT_EQ(shown.window.toolBarArea(toolbar), Qt::TopToolBarArea);
    // ElementsAre() compares the order too, which is the order from left to right.
    EXPECT_THAT(identifiers(*toolbar), ElementsAre("TrackingSplitView", "Space", "TitleLabel", "FlexibleSpace"));
    // Each item and its widget are found by identifier.
    EXPECT_NE(shown.window.findChild<QLabel *>("TitleLabel"), nullptr);
    EXPECT_NE(shown.window.findChild<QWidget *>("TrackingSplitView"), nullptr);
    // Nothing the user could move, float, hide or restyle.
    EXPECT_FALSE(toolbar->isMovable());
    EXPECT_FALSE(toolbar->isFloatable());
    EXPECT_EQ(toolbar->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST(SplitViewControllerTest, ShowingAgainKeepsOneToolbarWithItsItems)
{
    Window shown(new TestSplitViewController);
    shown.controller->hide();
    // The second show runs the installation again. It must find the toolbar in place and not add
    // the four default items a second time.
    shown.controller->show();
    EXPECT_EQ(shown.window.findChildren<Toolbar *>().size(), 1);
    EXPECT_EQ(shown.controller->toolbar()->actions().size(), 4);
}

TEST(SplitViewControllerTest, TwoControllersNeverShareAToolbarIdentifier)
{
    TestSplitViewController first;
    TestSplitViewController second;
    EXPECT_NE(first.toolbar()->identifier(), second.toolbar()->identifier());
    EXPECT_FALSE(QUuid::fromString(first.toolbar()->identifier()).isNull());
    // QMainWindow tells toolbars apart by object name when it saves and restores its state, so the
    // name has to be as unique as the identifier.
    EXPECT_EQ(first.toolbar()->objectName(), first.toolbar()->identifier());
}

TEST(SplitViewControllerTest, OutsideAMainWindowTheToolbarWaitsForTheNextShow)
{
    auto *controller = new TestSplitViewController;
    // Shown without a parent, the controller is a window of its own and there is no main window to
    // install into.
    controller->show();
    EXPECT_EQ(controller->toolbar()->parentWidget(), nullptr);
    controller->hide();

    QMainWindow window;
    window.setCentralWidget(controller);
    // Becoming the central widget is not enough; the toolbar is installed when the controller is
    // shown.
    EXPECT_EQ(Toolbar::installedIn(&window), nullptr);
    window.show();
    // The hide() above was explicit, and Qt keeps such a widget hidden when its window is shown.
    // It needs its own show().
    controller->show();
    EXPECT_EQ(Toolbar::installedIn(&window), controller->toolbar());
}

TEST(SplitViewControllerTest, EachScreenInstallsItsOwnToolbarInPlaceOfThePreviousOne)
{
    Window shown(new TestSplitViewController);
    // The QPointer turns null when the toolbar is deleted, which lets the test tell "taken out of
    // the window" from "gone".
    QPointer<Toolbar> previous = shown.controller->toolbar();
    auto *next = new TestSplitViewController;
    // QMainWindow hides the central widget it had and deletes it later, so both controllers exist
    // for a while.
    shown.window.setCentralWidget(next);
    next->show();
    // The previous controller is still alive (deleted later): its toolbar is out of the window.
    ASSERT_FALSE(previous.isNull());
    EXPECT_EQ(Toolbar::installedIn(&shown.window), next->toolbar());
    // NoToolBarArea means that the window's layout no longer holds the toolbar.
    EXPECT_EQ(shown.window.toolBarArea(previous), Qt::NoToolBarArea);
    EXPECT_TRUE(previous->isHidden());
    // Deleting the previous controller deletes its toolbar.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(previous.isNull());
    EXPECT_EQ(shown.window.findChildren<Toolbar *>().size(), 1);

    // A controller kept alive elsewhere loses the window's toolbar to the one shown after it.
    auto *other = new TestSplitViewController;
    // takeCentralWidget() hands the controller to the caller without deleting it. The test owns it
    // from here and deletes it at the end.
    QWidget *kept = shown.window.takeCentralWidget();
    shown.window.setCentralWidget(other);
    other->show();
    EXPECT_EQ(Toolbar::installedIn(&shown.window), other->toolbar());
    EXPECT_EQ(shown.window.toolBarArea(next->toolbar()), Qt::NoToolBarArea);
    delete kept;
}

TEST(SplitViewControllerTest, TheFactoryMakesANewItemPerCallAndNoneForOtherIdentifiers)
{
    TestSplitViewController controller;
    const Toolbar &toolbar = *controller.toolbar();
    for (const QString &identifier : {ToolbarItemIdentifier::trackingSplitView(), ToolbarItemIdentifier::goBack(),
                                      ToolbarItemIdentifier::titleLabel()}) {
        SCOPED_TRACE(identifier.toStdString());
        // The caller owns what the factory returns. Both values of the last argument must give an
        // item.
        const std::unique_ptr<QAction> first = controller.toolbarItem(toolbar, identifier, true);
        const std::unique_ptr<QAction> second = controller.toolbarItem(toolbar, identifier, false);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(first->objectName(), identifier);
    }
    // The two spaces stand in the default toolbar although this factory returns no item for them,
    // so null here does not mean that the identifier is unknown to the toolbar.
    for (const QString &other : {ToolbarItemIdentifier::space(), ToolbarItemIdentifier::flexibleSpace(),
                                 QStringLiteral("PauseResumeButton"), QString()})
        EXPECT_EQ(controller.toolbarItem(toolbar, other, true), nullptr) << other.toStdString();
    EXPECT_THAT(controller.toolbarAllowedItemIdentifiers(toolbar),
                ElementsAre("TrackingSplitView", "GoBack", "TitleLabel"));
}

TEST(SplitViewControllerTest, ANewGoBackItemIsADisabledLeftChevron)
{
    const GoBackToolbarItem item;
    EXPECT_EQ(item.objectName(), "GoBack");
    EXPECT_FALSE(item.isEnabled());
    // Asks for the icon's normal look; the action being disabled does not change the picture
    // requested here.
    const QImage drawn = item.icon().pixmap(16, 16).toImage();
    // The chevron in the text colour of the application's appearance.
    const QColor text =
        asColor(ColorToken::textPrimary).resolved(PaletteAppearanceProvider::appearanceOf(QGuiApplication::palette()));
    const QImage expected = tintedPixmap(LumoraResources::chevronLeft().image(), QSize(16, 16), text).toImage();
    // QImage compares formats as well as pixels, so the drawn image is brought to the expected
    // format first.
    EXPECT_EQ(drawn.convertToFormat(expected.format()), expected);
    EXPECT_EQ(item.target(), nullptr);
}

TEST(SplitViewControllerTest, ANewTitleItemShowsAnEmptyCentredLabelInTheTitleFont)
{
    ToolbarTitleItem item;
    auto *label = qobject_cast<QLabel *>(item.defaultWidget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(item.objectName(), "TitleLabel");
    EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(label->font().pixelSize(), 13);
    // As plain text the label shows the tags of "<b>Home</b>" as characters. With automatic
    // detection it would drop them and print bold text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    item.setStringValue("<b>Home</b>");
    EXPECT_EQ(item.stringValue(), "<b>Home</b>");
    EXPECT_EQ(label->text(), "<b>Home</b>");
}

TEST(SplitViewControllerTest, SwitchingTheContentReplacesThePageAndDeletesTheOldOneLater)
{
    Window shown(new TestSplitViewController);
    QSplitter *splitView = shown.controller->splitView();
    QPointer<QWidget> sidebar = splitView->widget(0);
    QPointer<QWidget> firstPage = splitView->widget(1);
    // Taken before the switch, because replacing a pane can make a splitter share out its width
    // anew.
    const int sidebarWidth = splitView->sizes().at(0);

    auto *destination = new QWidget;
    shown.controller->switchContentViewController(destination);
    EXPECT_EQ(splitView->count(), 2);
    EXPECT_EQ(splitView->widget(0), sidebar.data());
    EXPECT_EQ(splitView->widget(1), destination);
    EXPECT_EQ(shown.controller->currentContentViewController(), destination);
    EXPECT_TRUE(destination->isVisible());
    EXPECT_EQ(splitView->sizes().at(0), sidebarWidth);
    // Still alive until the event loop runs: its own click may be what switched.
    ASSERT_FALSE(firstPage.isNull());
    EXPECT_FALSE(firstPage->isVisible());
    // Deferred deletions have to be asked for by their event type here; sendPostedEvents() without
    // it would leave them waiting outside an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstPage.isNull());
}

TEST(SplitViewControllerTest, AReplacedPageGoesWithAControllerThatGoesFirst)
{
    auto controller = std::make_unique<SplitViewController>();
    controller->splitView()->addWidget(new QWidget);
    const QPointer<QWidget> firstPage = new QWidget;
    controller->splitView()->addWidget(firstPage);
    // The first page leaves the splitter and now waits for its deletion. From here on no posted
    // events are delivered.
    controller->switchContentViewController(new QWidget);

    // The page may show what its controller owns: it must not outlive it waiting for the loop.
    controller.reset();
    // Since no deferred deletion has run, the page can only have been deleted together with its
    // controller.
    EXPECT_TRUE(firstPage.isNull());
}

TEST(SplitViewControllerDeathTest, SwitchingWithoutBothPanesStops)
{
    // The block runs in a child process, so its abort does not end the test run. One pane is there
    // and two are needed; the text is matched against the child's error output.
    EXPECT_DEATH(
        {
            SplitViewController controller;
            controller.splitView()->addWidget(new QWidget);
            controller.switchContentViewController(new QWidget);
        },
        "switchContentViewController needs a sidebar and a content pane");
}

TEST(SplitViewControllerTest, TheTrackingSeparatorEndsAtTheFirstDivider)
{
    Window shown(new TestSplitViewController);
    QSplitter *splitView = shown.controller->splitView();
    auto *separator = shown.window.findChild<QWidget *>("TrackingSplitView");
    ASSERT_NE(separator, nullptr);
    // The separator lives in the toolbar and the divider in the splitter, so their positions can
    // be compared only in global coordinates.
    const auto separatorEnd = [&] { return separator->mapToGlobal(QPoint(separator->width(), 0)).x(); };
    // Handle 1 lies between panes 0 and 1. QSplitter keeps a handle 0 as well, but it is hidden.
    const auto dividerStart = [&] { return splitView->handle(1)->mapToGlobal(QPoint(0, 0)).x(); };

    // Dragged, resized with the window, and in its first layout: the separator follows.
    splitView->setSizes({180, 400});
    // Delivers the layout requests posted by the resize; before that the separator may still have
    // its old width.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(separatorEnd(), dividerStart());
    EXPECT_GT(separator->width(), 100);

    const int before = dividerStart();
    QTest::mousePress(splitView->handle(1), Qt::LeftButton, {}, QPoint(1, 5));
    // From x 1 to x -39 in the handle's coordinates is 40 pixels to the left, and the divider has
    // to move by exactly that.
    QTest::mouseMove(splitView->handle(1), QPoint(-39, 5));
    QTest::mouseRelease(splitView->handle(1), Qt::LeftButton, {}, QPoint(-39, 5));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dividerStart(), before - 40);
    EXPECT_EQ(separatorEnd(), dividerStart());

    // With a stretch factor the sidebar takes part when the window grows from 640 to 900, which
    // moves the divider without a drag.
    splitView->setStretchFactor(0, 1);
    shown.window.resize(900, 400);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(separatorEnd(), dividerStart());
}

TEST(BaseViewControllerTest, StartsAsAnEmptyViewOfNoSize)
{
    const BaseViewController controller;
    // A plain QWidget without a parent starts at 640 by 480, so the zero size is something the
    // controller sets itself.
    EXPECT_EQ(controller.size(), QSize(0, 0));
    EXPECT_TRUE(controller.children().isEmpty());
    EXPECT_EQ(controller.layout(), nullptr);
}
