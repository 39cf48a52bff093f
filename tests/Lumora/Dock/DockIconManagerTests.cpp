/*
 * Shows, activates, minimises and closes real widgets and checks how the activation policy moves
 * between accessory and regular. The fixture ties a manager to a policy and records the policy's
 * changes with a spy, so tests can look at the current kind and at the sequence that led to it.
 * The return to accessory is decided one event turn after a close, which is why the tests run a
 * turn before checking it.
 */
#include "Lumora/Dock/DockIconManager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Lumora;

namespace {

using DockPolicyKind = ActivationPolicy::Kind;

// Lets the deferred close check run: it is queued one turn after the close.
void runNextDockTurn()
{
    // Delivers what is already posted first, which includes queued calls, and then handles the
    // remaining pending events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct DockFixture : ::testing::Test {
    // Must stay ahead of the manager and the spy: both are built on it and have to be destroyed
    // before it.
    ActivationPolicy policy;
    DockIconManager manager{policy};
    QSignalSpy changes{&policy, &ActivationPolicy::changed};

    void SetUp() override { manager.observeWindows(); }
    void TearDown() override
    {
        // Hides the top-level widgets still around and then runs the queued check while the
        // manager exists, so that neither reaches into the next test.
        for (QWidget *widget : QApplication::topLevelWidgets())
            widget->hide();
        runNextDockTurn();
    }

    // Holds changes only, not the starting kind: a test that goes to regular and back reads
    // regular, accessory.
    QList<DockPolicyKind> transitions() const
    {
        QList<DockPolicyKind> kinds;
        for (const auto &arguments : changes)
            kinds << arguments.at(0).value<DockPolicyKind>();
        return kinds;
    }
};

void showAndActivate(QWidget &window)
{
    window.show();
    window.activateWindow();
    // A failed assertion here leaves only this helper; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace

TEST(DockIconManagerPredicateTest, UserFacingWindows)
{
    struct Row {
        const char *name;
        Qt::WindowFlags flags;
        bool showWithoutActivating;
        bool expected;
    };
    // In Qt the dialog, tool, popup and tooltip types all include the window bit, so that bit
    // alone cannot separate these rows. The last two rows are ordinary windows that are ruled out
    // by how they treat focus.
    const std::vector<Row> rows = {
        {"window", Qt::Window, false, true},
        {"dialog", Qt::Dialog, false, true},
        {"tool window", Qt::Tool, false, false},
        {"popup", Qt::Popup, false, false},
        {"tooltip", Qt::ToolTip, false, false},
        {"window refusing focus", Qt::Window | Qt::WindowDoesNotAcceptFocus, false, false},
        {"window shown without activation", Qt::Window, true, false},
    };
    for (const auto &row : rows) {
        QWidget widget(nullptr, row.flags);
        widget.setAttribute(Qt::WA_ShowWithoutActivating, row.showWithoutActivating);
        EXPECT_EQ(DockIconManager::isUserFacing(widget), row.expected) << row.name;
    }
    QWidget parent;
    QWidget child(&parent);
    EXPECT_FALSE(DockIconManager::isUserFacing(child)) << "a child widget is no window";
}

TEST_F(DockFixture, ShowingMakesRegularOnceAndActivates)
{
    QMainWindow window;
    window.show();
    manager.showDockIconAndActivate();
    // The second call finds the policy already regular and must not add a second change.
    manager.showDockIconAndActivate();
    EXPECT_EQ(policy.current(), DockPolicyKind::regular);
    EXPECT_EQ(transitions(), QList<DockPolicyKind>{DockPolicyKind::regular});
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(DockFixture, FocusOnAUserFacingWindowMakesRegular)
{
    QMainWindow window;
    showAndActivate(window);
    EXPECT_EQ(policy.current(), DockPolicyKind::regular);
}

TEST_F(DockFixture, LastWindowClosedGoesBackToAccessoryOneTurnLater)
{
    QMainWindow mainWindow;
    QDialog preferences;
    showAndActivate(mainWindow);
    // Shown without being activated; the policy is already regular through the main window.
    preferences.show();
    ASSERT_EQ(policy.current(), DockPolicyKind::regular);

    preferences.close();
    runNextDockTurn();
    EXPECT_EQ(policy.current(), DockPolicyKind::regular) << "the main window is still open";

    mainWindow.close();
    EXPECT_EQ(policy.current(), DockPolicyKind::regular) << "checked only on the next turn";
    runNextDockTurn();
    EXPECT_EQ(policy.current(), DockPolicyKind::accessory);
    // The extra parentheses keep the macro from splitting the list at the comma inside its braces.
    EXPECT_EQ(transitions(), (QList<DockPolicyKind>{DockPolicyKind::regular, DockPolicyKind::accessory}));
}

TEST_F(DockFixture, MinimisedWindowKeepsRegular)
{
    QMainWindow mainWindow;
    QMainWindow other;
    showAndActivate(mainWindow);
    other.show();
    // Minimised but not closed, so the check set off by closing the other window still has to
    // count it.
    mainWindow.showMinimized();
    other.close();
    runNextDockTurn();
    EXPECT_EQ(policy.current(), DockPolicyKind::regular);
}

TEST_F(DockFixture, ToolWindowNeitherSetsNorKeeps)
{
    // Stays open to the end of the test, so the final check runs with a tool window as the only
    // one left.
    QWidget tool(nullptr, Qt::Tool);
    showAndActivate(tool);
    EXPECT_EQ(policy.current(), DockPolicyKind::accessory) << "a tool window does not make the application windowed";

    QMainWindow window;
    showAndActivate(window);
    ASSERT_EQ(policy.current(), DockPolicyKind::regular);
    window.close();
    runNextDockTurn();
    EXPECT_EQ(policy.current(), DockPolicyKind::accessory) << "a tool window left open does not keep it";
}
