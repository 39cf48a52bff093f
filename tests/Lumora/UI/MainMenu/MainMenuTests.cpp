/*
 * Checks the main menu in two layers: MainMenuModel, which turns texts and an application name
 * into sections of entries, and MainMenu, which makes live actions of those sections. Most tests
 * build a MainMenu over a recording delegate and a recording search target, fetch an action by its
 * MainMenuAction value, trigger it and look at what was recorded or at what happened to real
 * windows. Enabling depends on the active window and the focused widget, so those tests first show
 * a window and wait until it is active.
 */
#include "Lumora/UI/MainMenu/MainMenu.h"
#include "Lumora/UI/MainMenu/MainMenuModel.h"
#include "Lumora/UI/MainMenu/SearchSheetTarget.h"
#include "support/EnglishTexts.h"
#include "support/RecordingAppDelegate.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

using namespace Lumora;

namespace {

// One menu as text: "Title: item [shortcut] | --- | ...", so a row of the table reads like the menu.
QString describeMenuSection(const MainMenuSection &section)
{
    // Portable text keeps shortcuts in the same "Ctrl+X" form on every platform and in every
    // language, so the expected strings can be fixed.
    QStringList rows;
    for (const auto &entry : section.entries) {
        if (entry.isSeparator())
            rows << QStringLiteral("---");
        else if (entry.shortcut.isEmpty())
            rows << entry.title;
        else
            rows << QStringLiteral("%1 [%2]").arg(entry.title, entry.shortcut.toString(QKeySequence::PortableText));
    }
    return section.title + QStringLiteral(": ") + rows.join(QStringLiteral(" | "));
}

// Stands in for the owner of the search sheet. The window stays null until a test sets it, and
// shown counts the requests to open the sheet.
class RecordingSearchTarget final : public SearchSheetTarget {
public:
    QWidget *window = nullptr;
    int shown = 0;

    QWidget *searchWindow() const override { return window; }
    void showSearchSheet() override { ++shown; }
};

// Activation is asynchronous, so this waits for it before a test reads the enabled state or focus.
// ASSERT_TRUE needs a void function and returns from this helper alone: a failed wait marks the
// test as failed, but the caller still goes on.
void activateMenuTestWindow(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace

TEST(MainMenuModelTest, TitlesOrderShortcutsAndSeparators)
{
    LumoraTest::EnglishTexts english;
    const auto sections = MainMenuModel::sections(english.texts, QStringLiteral("Lumora"));
    QStringList described;
    for (const auto &section : sections)
        described << describeMenuSection(section);
    const QStringList expected = {
        QStringLiteral("Application: About Lumora | --- | Settings… [Ctrl+,] | --- | Quit Lumora [Ctrl+Q]"),
        QStringLiteral("File: Close Window [Ctrl+W]"),
        QStringLiteral("Edit: Cut [Ctrl+X] | Copy [Ctrl+C] | Paste [Ctrl+V] | Paste and Match Style "
                       "[Ctrl+Shift+V] | Delete [Del] | Select All [Ctrl+A] | --- | Find… [Ctrl+F]"),
        // No Ctrl+Alt+T: it opens a terminal on many desktops.
        QStringLiteral("View: Show Toolbar | Customize Toolbar… | --- | Enter Full Screen [F11]"),
        QStringLiteral("Window: Minimize [Ctrl+M] | Zoom | --- | Bring All to Front"),
    };
    // Compared as one string with a section per line, so a mismatch prints the menus as readable
    // text.
    EXPECT_EQ(described.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

TEST(MainMenuModelTest, ApplicationNameFallsBackToLumora)
{
    struct Row {
        QVariant configured;
        const char *expected;
    };
    // Only a string that is not empty is taken as the name. The row with 42 needs a check of the
    // stored type: QVariant(42) would convert to the string "42".
    const std::vector<Row> rows = {
        {QVariant(QStringLiteral("Drive")), "Drive"},
        {QVariant(), "Lumora"},
        {QVariant(42), "Lumora"},
        {QVariant(QString()), "Lumora"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(MainMenuModel::applicationName(row.configured), QString::fromUtf8(row.expected));

    // The braces make an invalid QVariant, so the fallback name must travel from applicationName
    // into the About and Quit titles, the first and last entries of the first section.
    LumoraTest::EnglishTexts english;
    const auto sections = MainMenuModel::sections(english.texts, MainMenuModel::applicationName({}));
    EXPECT_EQ(sections.front().entries.front().title, QStringLiteral("About Lumora"));
    EXPECT_EQ(sections.front().entries.back().title, QStringLiteral("Quit Lumora"));
}

TEST(MainMenuTest, ApplicationItemsReachTheDelegateAndQuitTheOnePath)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::RecordingAppDelegate app;
    RecordingSearchTarget search;
    MainMenu menu(app, search, MainMenuModel::sections(english.texts, QStringLiteral("Lumora")));
    // No window has the menu installed here: the actions belong to the MainMenu and work without a
    // menu bar.
    menu.action(MainMenuAction::showAboutPanel)->trigger();
    menu.action(MainMenuAction::openPreferencesWindow)->trigger();
    menu.action(MainMenuAction::quit)->trigger();
    // The whole list is compared, so an extra or repeated call fails as well. The number in
    // requestTerminate is the cause, which must be userQuit.
    EXPECT_EQ(app.calls,
              (QStringList{QStringLiteral("showAboutPanel"), QStringLiteral("openPreferencesWindow"),
                           QStringLiteral("requestTerminate(%1)").arg(static_cast<int>(TerminationCause::userQuit))}));
}

TEST(MainMenuTest, InstalledMenuBarShowsTheSectionsAndSharesActions)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::RecordingAppDelegate app;
    RecordingSearchTarget search;
    MainMenu menu(app, search, MainMenuModel::sections(english.texts, QStringLiteral("Lumora")));
    QMainWindow first;
    QMainWindow second;
    // Installing twice gives each window a menu bar of its own, but both must hold the same
    // QAction objects, so that one change of enabling or check mark shows in both.
    QMenuBar *firstBar = menu.install(first);
    menu.install(second);
    EXPECT_EQ(first.menuBar(), firstBar);
    QStringList titles;
    for (QAction *top : firstBar->actions())
        titles << top->text();
    // No empty Help menu: nothing on this desktop fills it.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Application"), QStringLiteral("File"), QStringLiteral("Edit"),
                                   QStringLiteral("View"), QStringLiteral("Window")}));
    for (QAction *top : firstBar->actions())
        EXPECT_FALSE(top->menu()->actions().isEmpty()) << top->text().toStdString();
    // Index 2 is Edit, after Application and File. Its entries 0 to 5 run from Cut to Select All,
    // 6 is the separator and 7 is Find, so a new Edit entry above Find shifts these numbers.
    QMenu *edit = firstBar->actions().at(2)->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->actions().at(6)->isSeparator(), true);
    EXPECT_EQ(edit->actions().at(7), menu.action(MainMenuAction::showSearchSheet));
    EXPECT_EQ(second.menuBar()->actions().at(2)->menu()->actions().at(7), menu.action(MainMenuAction::showSearchSheet));
}

TEST(MainMenuTest, FindIsEnabledOnlyWhileTheMainWindowIsActive)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::RecordingAppDelegate app;
    RecordingSearchTarget search;
    MainMenu menu(app, search, MainMenuModel::sections(english.texts, QStringLiteral("Lumora")));
    QMainWindow mainWindow;
    QMainWindow preferences;
    // Find is tied to this window: it may be used while the window that the search target names is
    // the active one.
    search.window = &mainWindow;
    QAction *find = menu.action(MainMenuAction::showSearchSheet);

    activateMenuTestWindow(preferences);
    menu.updateEnabling();
    EXPECT_FALSE(find->isEnabled());
    // Triggering from code bypasses the greyed-out menu item, so this checks that the search
    // target is left alone in that case too.
    find->trigger();
    EXPECT_EQ(search.shown, 0);

    // No updateEnabling() call follows this time: the change of active window must refresh the
    // action by itself.
    activateMenuTestWindow(mainWindow);
    EXPECT_TRUE(find->isEnabled());
    find->trigger();
    EXPECT_EQ(search.shown, 1);
    EXPECT_FALSE(menu.action(MainMenuAction::customizeToolbar)->isEnabled());
}

TEST(MainMenuTest, TextItemsFollowTheFocusedEditor)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::RecordingAppDelegate app;
    RecordingSearchTarget search;
    MainMenu menu(app, search, MainMenuModel::sections(english.texts, QStringLiteral("Lumora")));
    QMainWindow window;
    auto *content = new QWidget;
    auto *field = new QLineEdit(QStringLiteral("hello"), content);
    auto *label = new QLabel(QStringLiteral("not text"), content);
    // A QLabel takes no focus by default. With this policy it can become a focused widget that is
    // not a text editor, which the last check needs.
    label->setFocusPolicy(Qt::StrongFocus);
    window.setCentralWidget(content);
    activateMenuTestWindow(window);
    field->setFocus();
    // The two checks below rely on the focus change alone to refresh the actions, so the focus has
    // to be certain first.
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(menu.action(MainMenuAction::selectAll)->isEnabled());
    EXPECT_TRUE(menu.action(MainMenuAction::cut)->isEnabled());

    menu.action(MainMenuAction::selectAll)->trigger();
    EXPECT_EQ(field->selectedText(), QStringLiteral("hello"));
    // Delete removes the selection that Select All just made, which is the whole text, so the
    // field ends up empty.
    menu.action(MainMenuAction::deleteSelection)->trigger();
    EXPECT_EQ(field->text(), QString());

    // Read-only changes neither the focus nor the active window, so the refresh is asked for
    // explicitly. Cut needs a writable field. Copy stays enabled although the field is now empty,
    // so it does not depend on a selection.
    field->setReadOnly(true);
    menu.updateEnabling();
    EXPECT_FALSE(menu.action(MainMenuAction::cut)->isEnabled());
    EXPECT_TRUE(menu.action(MainMenuAction::copy)->isEnabled());

    label->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), label);
    EXPECT_FALSE(menu.action(MainMenuAction::copy)->isEnabled());
}

TEST(MainMenuTest, ShowToolbarTogglesTheActiveWindowsToolBar)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::RecordingAppDelegate app;
    RecordingSearchTarget search;
    MainMenu menu(app, search, MainMenuModel::sections(english.texts, QStringLiteral("Lumora")));
    QMainWindow window;
    QToolBar *toolBar = window.addToolBar(QStringLiteral("tools"));
    // A toolbar is visible only once its window is shown, so this has to come before the
    // visibility checks.
    activateMenuTestWindow(window);
    ASSERT_TRUE(toolBar->isVisible());
    QAction *toggle = menu.action(MainMenuAction::toggleToolbarShown);
    EXPECT_TRUE(toggle->isEnabled());
    // Without a "Hide Toolbar" text the item shows the toolbar's state with its check mark.
    ASSERT_TRUE(toggle->isCheckable());
    EXPECT_TRUE(toggle->isChecked());
    // Triggering a checkable action also flips its check mark, so toolbar and mark must agree
    // after each trigger, both when hiding and when showing.
    toggle->trigger();
    EXPECT_FALSE(toolBar->isVisible());
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(toolBar->isVisible());
    EXPECT_TRUE(toggle->isChecked());
}

// Window items do what the desktop's own do: Zoom maximises and restores, Bring All to Front
// raises the application's windows (a minimised one comes back) and leaves the active one in
// front; full screen is F11.
TEST(MainMenuTest, WindowItemsMaximiseAndRaiseTheApplicationsWindows)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::RecordingAppDelegate app;
    RecordingSearchTarget search;
    MainMenu menu(app, search, MainMenuModel::sections(english.texts, QStringLiteral("Lumora")));
    // This window never gets the menu installed, so Bring All to Front has to find it among the
    // application's windows.
    QMainWindow preferences;
    QMainWindow mainWindow;
    menu.install(mainWindow);
    preferences.show();
    preferences.showMinimized();
    // The main window is activated last, so it is the active one when the windows are raised and
    // must still be active afterwards.
    activateMenuTestWindow(mainWindow);

    menu.action(MainMenuAction::zoom)->trigger();
    EXPECT_TRUE(mainWindow.isMaximized());
    menu.action(MainMenuAction::zoom)->trigger();
    EXPECT_FALSE(mainWindow.isMaximized());

    menu.action(MainMenuAction::bringAllToFront)->trigger();
    EXPECT_FALSE(preferences.isMinimized());
    EXPECT_TRUE(preferences.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &mainWindow);
    EXPECT_TRUE(app.calls.isEmpty()) << "raising opens no window";

    // The key goes to the window itself rather than to the action, so this also covers the F11
    // shortcut that install() brings to it.
    QTest::keyClick(&mainWindow, Qt::Key_F11);
    EXPECT_TRUE(mainWindow.isFullScreen());
    QTest::keyClick(&mainWindow, Qt::Key_F11);
    EXPECT_FALSE(mainWindow.isFullScreen());
}

// A sheet is a window of its own, without the menu bar: Ctrl+Q quits from it as from its window.
TEST(MainMenuTest, CtrlQQuitsWhileASheetIsOpen)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::RecordingAppDelegate app;
    RecordingSearchTarget search;
    MainMenu menu(app, search, MainMenuModel::sections(english.texts, QStringLiteral("Lumora")));
    QMainWindow window;
    menu.install(window);
    activateMenuTestWindow(window);
    // The sheet lives on the heap because WA_DeleteOnClose deletes it when close() runs at the
    // end; a sheet on the stack would be destroyed twice.
    auto *sheet = new QDialog(&window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    auto *field = new QLineEdit(sheet);
    sheet->open();
    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    field->setFocus();

    // The focused field inside the sheet gets the key, while the window that holds the menu bar is
    // blocked by the modal sheet.
    QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);

    // Exactly one request is expected, so a key press handled twice would fail too.
    EXPECT_EQ(app.calls,
              QStringList{QStringLiteral("requestTerminate(%1)").arg(static_cast<int>(TerminationCause::userQuit))});
    sheet->close();
}
