/*
 * Checks that SearchSheetMonitor dismisses a sheet on Escape or on a click in another window, and
 * leaves typing and clicks inside the sheet alone. MonitorWorld shows three real windows, and
 * QTest sends them events while counters record dismissals and button presses.
 */
#include "Lumora/UI/MainWindow/MainView/SearchSheetMonitor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

namespace SearchSheetMonitorTests {

// A main window, another window of the application and a sheet with a field, the monitor
// dismissing by deleting itself as the controller does.
struct MonitorWorld {
    MonitorWorld()
    {
        // The buttons and the field belong to their parent windows, so the raw pointers need no
        // deletion.
        mainButton = new QPushButton(QStringLiteral("main"), &mainWindow);
        otherButton = new QPushButton(QStringLiteral("other"), &otherWindow);
        sheetField = new QLineEdit(&sheet);
        QObject::connect(mainButton, &QPushButton::pressed, [this] { ++mainPresses; });
        QObject::connect(otherButton, &QPushButton::pressed, [this] { ++otherPresses; });
        mainWindow.show();
        otherWindow.show();
        sheet.show();
        // The callback deletes the monitor while the monitor is still calling it, so the monitor
        // must not touch its own members afterwards.
        monitor = new SearchSheetMonitor(&sheet, [this] {
            ++dismissals;
            delete monitor.data();
        });
    }
    // Removes a monitor that was not dismissed before the windows go. After a dismissal the
    // pointer is null and the delete does nothing.
    ~MonitorWorld() { delete monitor.data(); }

    QWidget mainWindow;
    QWidget otherWindow;
    QWidget sheet;
    QPushButton *mainButton;
    QPushButton *otherButton;
    QLineEdit *sheetField;
    // Becomes null when the monitor is deleted, which the tests use to see that it is gone.
    QPointer<SearchSheetMonitor> monitor;
    int dismissals = 0;
    int mainPresses = 0;
    int otherPresses = 0;
};

struct ClickCase {
    const char *name;
    // A function rather than a pointer, because the widgets exist only once the test has built its
    // world.
    QWidget *(*target)(MonitorWorld &);
    int dismissals;
    int mainPresses;
    int otherPresses;
};

void PrintTo(const ClickCase &c, std::ostream *os)
{
    *os << c.name;
}

class SearchSheetMonitorClickTest : public testing::TestWithParam<ClickCase> {};

} // namespace SearchSheetMonitorTests

using namespace SearchSheetMonitorTests;

TEST(SearchSheetMonitorTest, EscapeDismissesAndGoesNoFurtherWhileOtherKeysReachTheSheet)
{
    MonitorWorld world;
    QTest::keyClicks(world.sheetField, QStringLiteral("ab"));
    EXPECT_EQ(world.sheetField->text(), QStringLiteral("ab"));
    EXPECT_EQ(world.dismissals, 0);

    QTest::keyClick(world.sheetField, Qt::Key_Escape);
    EXPECT_EQ(world.dismissals, 1);
    EXPECT_TRUE(world.monitor.isNull());
}

TEST_P(SearchSheetMonitorClickTest, AClickOutsideTheSheetDismissesItAndIsConsumed)
{
    const auto &c = GetParam();
    MonitorWorld world;
    QTest::mousePress(c.target(world), Qt::LeftButton);
    EXPECT_EQ(world.dismissals, c.dismissals);
    EXPECT_EQ(world.mainPresses, c.mainPresses);
    EXPECT_EQ(world.otherPresses, c.otherPresses);

    // Once gone, the monitor lets every click through.
    if (c.dismissals) {
        // The same press that was swallowed before now reaches the button: for the mainWindow row
        // the count goes from 0 to 1.
        QTest::mousePress(world.mainButton, Qt::LeftButton);
        EXPECT_EQ(world.mainPresses, c.mainPresses + 1);
        EXPECT_EQ(world.dismissals, 1);
    }
}

// A click on either outside window dismisses once and its button counts no press. A click in the
// sheet's own field dismisses nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchSheetMonitorClickTest,
    testing::Values(ClickCase{"mainWindow", [](MonitorWorld &w) -> QWidget * { return w.mainButton; }, 1, 0, 0},
                    ClickCase{"otherWindow", [](MonitorWorld &w) -> QWidget * { return w.otherButton; }, 1, 0, 0},
                    ClickCase{"insideSheet", [](MonitorWorld &w) -> QWidget * { return w.sheetField; }, 0, 0, 0}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });
