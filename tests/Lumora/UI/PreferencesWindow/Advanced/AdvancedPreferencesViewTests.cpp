/*
 * Drives the advanced preferences page and the debug logs page through their own widgets, then
 * checks what reaches the router, the stored settings, the folder opener and the event list. Where
 * a test depends on certain settings it stores them before building the page, because the page
 * takes its opening state from them. A click is followed by drainEvents where its result comes
 * through the event loop, and widgets, writes and events are compared after that. Writes and
 * events are checked apart, since some changes are stored without being recorded.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugViewModel.h"
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Forms/ToggleView.h"
#include "support/PreferencesPageWorld.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Lumora;

namespace {

// Looks the row up by object name and hands back the check box inside it, or null when no row has
// that name. The tests dereference the result directly, so the name must match the row's object
// name exactly.
QCheckBox *toggleOf(const QWidget &page, const char *name)
{
    auto *row = page.findChild<ToggleView *>(QString::fromLatin1(name));
    return row ? row->toggle() : nullptr;
}

// The log folder lives under XDG_STATE_HOME: a temporary one for the test.
struct StateHome {
    // The old value is saved in the initializer list, before the body overwrites the variable.
    // Both members exist by then, so dir already has a path.
    StateHome() : previous(qgetenv("XDG_STATE_HOME")) { qputenv("XDG_STATE_HOME", dir.path().toLocal8Bit()); }
    // The destructor body runs before the members are destroyed, so the variable no longer points
    // at the directory when QTemporaryDir removes it.
    ~StateHome() { qputenv("XDG_STATE_HOME", previous); }
    QTemporaryDir dir;
    QByteArray previous;
};

} // namespace

TEST(AdvancedPreferencesViewTest, FourRowsInOrderEachGoingToItsPageOnlySyncRulesRecorded)
{
    LumoraTest::PreferencesPageWorld world;
    AdvancedPreferencesView page(world.services.container(), nullptr);
    // findChildren gives the rows in child order, so comparing the whole list checks their order
    // and that there is no fifth row, as well as the titles.
    const QList<FormNavigationCell *> rows = page.findChildren<FormNavigationCell *>();
    QStringList titles;
    for (FormNavigationCell *row : rows)
        titles << row->accessibleName();
    EXPECT_EQ(titles, (QStringList{"Sync rules", "Data management", "Network", "Debug logs"}));

    const std::pair<const char *, PreferencesViewDetail> routes[] = {
        {"FormNavigationCell_synchroRules", PreferencesViewDetail::synchroRules()},
        {"FormNavigationCell_dataManagement", PreferencesViewDetail::dataManagement()},
        {"FormNavigationCell_network", PreferencesViewDetail::network()},
        {"FormNavigationCell_debugLogs", PreferencesViewDetail::debug()},
    };
    for (const auto &[name, detail] : routes) {
        SCOPED_TRACE(name);
        world.services.preferencesRouter->setCurrentTab(PreferencesViewTab::advanced);
        auto *row = page.findChild<FormNavigationCell *>(QString::fromLatin1(name));
        ASSERT_NE(row, nullptr);
        row->click();
        EXPECT_EQ(world.services.preferencesRouter->currentPath().details.constLast(), detail);
        // Takes the page just opened off the path, so the next row starts from the same place.
        world.services.preferencesRouter->removeLast(1);
    }
    // Four rows were clicked but one event is expected: comparing the full list also shows that
    // the other three record nothing.
    EXPECT_EQ(world.events(), QStringList{"advancedSettingsPage/openExclusionRules"});
}

TEST(AdvancedPreferencesDebugViewTest, OpeningWithLoggingOnShowsTheOptionsAndWritesAndRecordsNothing)
{
    LumoraTest::PreferencesPageWorld world;
    world.storeSettings([](UIParametersInfo &info) {
        info.shouldUseLog = true;
        info.shouldPurgeOldLogs = true;
        info.isExtendedLogEnabled = false;
        info.logLevel = UILogLevel::warning;
    });
    AdvancedPreferencesDebugView page(world.services.container(), world.repository, nullptr);
    TestSupport::drainEvents();

    EXPECT_TRUE(toggleOf(page, "enableDebugLogsSetting")->isChecked());
    // isHidden is used rather than isVisible because the page itself is not shown here: isVisible
    // would be false for every child, while isHidden tells whether the section was hidden on its
    // own account.
    EXPECT_FALSE(page.optionsSection()->isHidden());
    EXPECT_TRUE(toggleOf(page, "autoCleanupLogsSetting")->isChecked());
    EXPECT_FALSE(toggleOf(page, "extendedLogSetting")->isChecked());
    auto *level = page.findChild<QComboBox *>(QStringLiteral("debugLevelSetting"));
    EXPECT_EQ(level->currentText(), "Warning");
    EXPECT_TRUE(level->isEnabled());
    // Filling the switches and the menu from the stored settings must not pass for a user's
    // change, which would write the same values back and record events on every opening.
    EXPECT_TRUE(world.writes().empty());
    EXPECT_TRUE(world.events().isEmpty());
}

TEST(AdvancedPreferencesDebugViewTest, ARefusedEnableReturnsTheSwitchAndNeverShowsTheOptions)
{
    LumoraTest::PreferencesPageWorld world;
    world.storeSettings([](UIParametersInfo &info) { info.shouldUseLog = false; });
    AdvancedPreferencesDebugView page(world.services.container(), world.repository, nullptr);
    TestSupport::drainEvents();
    ASSERT_TRUE(page.optionsSection()->isHidden());

    // Set once the page has loaded, so that the failure meets the update caused by the click.
    world.services.settingsCache->updateFailure = std::make_exception_ptr(std::runtime_error("refused"));
    toggleOf(page, "enableDebugLogsSetting")->click();
    // Looked at before the event loop runs, while the click has flipped the check box but the
    // refusal has not come back.
    EXPECT_TRUE(page.optionsSection()->isHidden()) << "the stored value, not the switch, shows the options";
    TestSupport::drainEvents();

    EXPECT_FALSE(toggleOf(page, "enableDebugLogsSetting")->isChecked());
    EXPECT_TRUE(page.optionsSection()->isHidden());
    // The refused attempt counts as one write and its event stays recorded. Putting the switch
    // back must add neither a second write nor a changeLogIsOn=0.
    EXPECT_EQ(world.writes().size(), 1u);
    EXPECT_EQ(world.events(), QStringList{"advancedSettingsPage/changeLogIsOn=1"});
}

TEST(AdvancedPreferencesDebugViewTest, SwitchingLoggingOnShowsTheOptionsOnceStoredWithoutFurtherWrites)
{
    LumoraTest::PreferencesPageWorld world;
    world.storeSettings([](UIParametersInfo &info) {
        info.shouldUseLog = false;
        info.isExtendedLogEnabled = false;
    });
    AdvancedPreferencesDebugView page(world.services.container(), world.repository, nullptr);
    TestSupport::drainEvents();

    toggleOf(page, "enableDebugLogsSetting")->click();
    TestSupport::drainEvents();

    EXPECT_FALSE(page.optionsSection()->isHidden());
    // An assertion, because front() on an empty list is undefined. Exactly one write also shows
    // that revealing the options does not store their values again.
    ASSERT_EQ(world.writes().size(), 1u);
    EXPECT_TRUE(world.writes().front().shouldUseLog);
    EXPECT_EQ(world.events(), QStringList{"advancedSettingsPage/changeLogIsOn=1"});
}

TEST(AdvancedPreferencesDebugViewTest, ExtendedLogFixesTheLevelOnDebugAndAChosenLevelIsRecordedAndWrittenOnce)
{
    LumoraTest::PreferencesPageWorld world;
    world.storeSettings([](UIParametersInfo &info) {
        info.shouldUseLog = true;
        info.isExtendedLogEnabled = true;
        info.logLevel = UILogLevel::error;
    });
    AdvancedPreferencesDebugView page(world.services.container(), world.repository, nullptr);
    TestSupport::drainEvents();
    auto *level = page.findChild<QComboBox *>(QStringLiteral("debugLevelSetting"));
    // The stored level is error, but extended logging makes the menu show Debug and locks it. The
    // stored level is left alone, which is why Error comes back below.
    EXPECT_EQ(level->currentText(), "Debug");
    EXPECT_FALSE(level->isEnabled());

    // Off again: the menu shows the stored level and can be changed.
    toggleOf(page, "extendedLogSetting")->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(level->isEnabled());
    EXPECT_EQ(level->currentText(), "Error");
    ASSERT_EQ(world.writes().size(), 1u);
    EXPECT_FALSE(world.writes().back().isExtendedLogEnabled);

    // Qt emits activated for a user's pick and not for setCurrentIndex, so the test emits it
    // directly. The signal alone does not move the menu, so the text checked next was set by the
    // page.
    level->activated(level->findText(QStringLiteral("Warning")));
    TestSupport::drainEvents();
    EXPECT_EQ(level->currentText(), "Warning");
    ASSERT_EQ(world.writes().size(), 2u);
    EXPECT_EQ(world.writes().back().logLevel, UILogLevel::warning);
    // Two writes but one event: switching extended logging off is stored without being recorded.
    EXPECT_EQ(world.events(), QStringList{"advancedSettingsPage/changeLogVerbosity"});
}

TEST(AdvancedPreferencesDebugViewTest, SwitchingExtendedLogOnStoresDebugWithoutALevelEvent)
{
    LumoraTest::PreferencesPageWorld world;
    world.storeSettings([](UIParametersInfo &info) {
        info.shouldUseLog = true;
        info.isExtendedLogEnabled = false;
        info.shouldPurgeOldLogs = false;
        info.logLevel = UILogLevel::warning;
    });
    AdvancedPreferencesDebugView page(world.services.container(), world.repository, nullptr);
    TestSupport::drainEvents();

    // Both switches are clicked before the event loop runs, so the second change is made before
    // queued results of the first are delivered. Neither may be lost.
    toggleOf(page, "extendedLogSetting")->click();
    toggleOf(page, "autoCleanupLogsSetting")->click();
    TestSupport::drainEvents();

    // Opening with extended logging already on keeps the stored level, but switching it on
    // replaces it: warning becomes debug.
    EXPECT_EQ(world.repository.parametersInfo().logLevel, UILogLevel::debug);
    EXPECT_EQ(page.viewModel()->debugLevel(), UILogLevel::debug);
    EXPECT_EQ(world.writes().size(), 2u);
    EXPECT_EQ(world.events(), QStringList{"advancedSettingsPage/changeLogPurge=1"});
}

TEST(AdvancedPreferencesDebugViewTest, OpeningTheFolderOpensItOrAlertsWithItsAddress)
{
    // Declared first so that it outlives the page: the log folder's address depends on the
    // variable it sets.
    StateHome home;
    LumoraTest::PreferencesPageWorld world;
    AdvancedPreferencesDebugView page(world.services.container(), world.repository, nullptr);
    auto *button = page.findChild<QPushButton *>(QStringLiteral("buttonOpenDebugFolder"));

    // The log folder is created only further down, so this first click has nothing to open and
    // must raise the alert without calling the opener.
    button->click();
    EXPECT_TRUE(world.services.opener->opened.isEmpty());
    QMessageBox *alert = page.openURLErrorAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), "An unexpected error occurred");
    const QUrl folder = AdvancedPreferencesDebugViewModel::debugFolderURL();
    EXPECT_TRUE(folder.toLocalFile().startsWith(home.dir.path()));
    EXPECT_EQ(alert->informativeText(), "Failed to open URL " + folder.toString());
    alert->accept();
    TestSupport::drainEvents();
    EXPECT_FALSE(page.viewModel()->isShowingOpenURLError());

    // With the folder in place the same button now takes the other path and passes the address to
    // the opener.
    ASSERT_TRUE(QDir().mkpath(folder.toLocalFile()));
    button->click();
    EXPECT_EQ(world.services.opener->opened, QList<QUrl>{folder});
    // The click is recorded both times, whether or not the folder could be opened.
    EXPECT_EQ(world.events(),
              (QStringList{"advancedSettingsPage/openLogFolder", "advancedSettingsPage/openLogFolder"}));
}
