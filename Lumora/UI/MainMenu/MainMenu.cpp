/*
 * Builds the application's menu from a table of sections and carries out what its items ask for.
 * The constructor makes the actions once, and the menu bars built later share them, so enabling or
 * checking an action shows in every bar. Changes of focus or window refresh the enabled state. A
 * triggered action goes through perform, which sends it to the focused editor, the active window,
 * the search target or the application. The target is looked up again at that moment, not
 * remembered from the refresh.
 */
#include "Lumora/UI/MainMenu/MainMenu.h"

#include "Lumora/AppDelegating.h"
#include "Lumora/UI/MainMenu/SearchSheetTarget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>
#include <QWindow>

namespace Lumora {

namespace {

// Used for both enabling and dispatch, so a kind listed here is enabled by the focused editor and
// performed on it.
bool isTextAction(MainMenuAction action)
{
    switch (action) {
    case MainMenuAction::cut:
    case MainMenuAction::copy:
    case MainMenuAction::paste:
    case MainMenuAction::pasteAsPlainText:
    case MainMenuAction::deleteSelection:
    case MainMenuAction::selectAll:
        return true;
    default:
        return false;
    }
}

bool isWindowAction(MainMenuAction action)
{
    switch (action) {
    case MainMenuAction::closeWindow:
    case MainMenuAction::minimize:
    case MainMenuAction::zoom:
    case MainMenuAction::toggleFullScreen:
        return true;
    default:
        return false;
    }
}

// Copy and select all are left out, which keeps them available in a read-only editor.
bool changesText(MainMenuAction action)
{
    return action == MainMenuAction::cut || action == MainMenuAction::paste ||
           action == MainMenuAction::pasteAsPlainText || action == MainMenuAction::deleteSelection;
}

// Whether the focused widget is an editor, and whether it may be changed.
std::optional<bool> focusedEditorIsWritable()
{
    // With no focus this is null, and qobject_cast passes null through, so the result is nullopt,
    // as for a widget that is not an editor.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        return !line->isReadOnly();
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return !text->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return !plain->isReadOnly();
    return std::nullopt;
}

// Null for no window, for one that is not a QMainWindow and for one without a toolbar. Only direct
// children count, so a toolbar inside a pane is not taken for the window's own.
QToolBar *toolBarOf(QWidget *window)
{
    auto *main = qobject_cast<QMainWindow *>(window);
    return main ? main->findChild<QToolBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Serves QTextEdit and QPlainTextEdit, which offer the same calls but share no base class that
// declares them. QLineEdit has no text cursor and is handled in performOnFocusedText.
template <typename Editor>
void performOnEditor(Editor &editor, MainMenuAction action)
{
    switch (action) {
    case MainMenuAction::cut:
        editor.cut();
        break;
    case MainMenuAction::copy:
        editor.copy();
        break;
    case MainMenuAction::paste:
        editor.paste();
        break;
    case MainMenuAction::pasteAsPlainText:
        // Inserting the clipboard's text drops its formatting and replaces the selection.
        editor.insertPlainText(QGuiApplication::clipboard()->text());
        break;
    case MainMenuAction::deleteSelection: {
        // textCursor() returns a copy, so the cursor is set back after the edit.
        auto cursor = editor.textCursor();
        cursor.removeSelectedText();
        editor.setTextCursor(cursor);
        break;
    }
    case MainMenuAction::selectAll:
        editor.selectAll();
        break;
    default:
        break;
    }
}

} // namespace

MainMenu::MainMenu(AppDelegating &app, SearchSheetTarget &search, const std::vector<MainMenuSection> &sections,
                   QObject *parent)
    : QObject(parent), m_app(app), m_search(search), m_sections(sections)
{
    for (const auto &section : m_sections)
        for (const auto &entry : section.entries) {
            if (!entry.action)
                continue;
            auto *action = new QAction(entry.title, this);
            action->setShortcut(entry.shortcut);
            action->setObjectName(QStringLiteral("mainMenuAction%1").arg(static_cast<int>(*entry.action)));
            const MainMenuAction kind = *entry.action;
            if (kind == MainMenuAction::quit)
                action->setMenuRole(QAction::QuitRole);
            // Shows whether the active window's toolbar is shown: there is no "Hide Toolbar" text.
            if (kind == MainMenuAction::toggleToolbarShown)
                action->setCheckable(true);
            connect(action, &QAction::triggered, this, [this, kind] { perform(kind); });
            // The map holds one action per kind: for a repeated kind, emplace keeps the first.
            m_actions.emplace(kind, action);
        }
    // The enabled states depend on the focused widget and the active window, so both signals
    // refresh them. The call below covers the time before the first signal.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateEnabling(); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { updateEnabling(); });
    qApp->installEventFilter(this);
    updateEnabling();
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A sheet or an alert is a window of its own, without the menu bar: Ctrl+Q must quit from
    // there too, not only from the window it belongs to.
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        QAction *quit = action(MainMenuAction::quit);
        // Child widgets receive WindowActivate too, hence isWindow(). The contains() check keeps
        // repeated activations from adding the action again.
        if (window->isWindow() && quit && !window->actions().contains(quit))
            window->addAction(quit);
    }
    return QObject::eventFilter(watched, event);
}

// The window takes ownership of the bar and deletes the one it had before.
QMenuBar *MainMenu::install(QMainWindow &window)
{
    QMenuBar *bar = makeMenuBar(&window);
    window.setMenuBar(bar);
    return bar;
}

QMenuBar *MainMenu::makeMenuBar(QWidget *parent)
{
    auto *bar = new QMenuBar(parent);
    for (const auto &section : m_sections) {
        QMenu *menu = bar->addMenu(section.title);
        menu->setTitle(section.title);
        for (const auto &entry : section.entries) {
            // An entry that is not a separator must have an action: it is dereferenced here, and
            // at() throws for a kind the constructor did not register.
            if (entry.isSeparator())
                menu->addSeparator();
            else
                menu->addAction(m_actions.at(*entry.action));
        }
    }
    return bar;
}

// Null when the sections have no entry of this kind.
QAction *MainMenu::action(MainMenuAction action) const
{
    const auto found = m_actions.find(action);
    return found == m_actions.end() ? nullptr : found->second;
}

void MainMenu::updateEnabling()
{
    QWidget *active = QApplication::activeWindow();
    const std::optional<bool> writable = focusedEditorIsWritable();
    for (const auto &[kind, action] : m_actions) {
        // In a read-only editor, writable holds false: copy gives false or true and stays enabled,
        // while cut gives false or false and is disabled. Without an editor there is no value, and
        // every text action is disabled.
        if (isTextAction(kind))
            action->setEnabled(writable.has_value() && (*writable || !changesText(kind)));
        else if (isWindowAction(kind))
            action->setEnabled(active != nullptr);
        else if (kind == MainMenuAction::showSearchSheet)
            action->setEnabled(active != nullptr && active == m_search.searchWindow());
        else if (kind == MainMenuAction::toggleToolbarShown) {
            QToolBar *toolBar = toolBarOf(active);
            action->setEnabled(toolBar != nullptr);
            // setChecked does not emit triggered, so this refresh never runs perform.
            action->setChecked(toolBar && toolBar->isVisible());
        } else if (kind == MainMenuAction::customizeToolbar)
            action->setEnabled(false);
        else
            action->setEnabled(true);
    }
}

void MainMenu::perform(MainMenuAction action)
{
    if (isTextAction(action))
        return performOnFocusedText(action);
    if (isWindowAction(action))
        return performOnActiveWindow(action);
    switch (action) {
    case MainMenuAction::showAboutPanel:
        m_app.showAboutPanel();
        break;
    case MainMenuAction::openPreferencesWindow:
        m_app.openPreferencesWindow();
        break;
    case MainMenuAction::quit:
        m_app.requestTerminate(TerminationCause::userQuit);
        break;
    case MainMenuAction::bringAllToFront:
        raiseApplicationWindows();
        break;
    case MainMenuAction::showSearchSheet:
        // Asked again although enabling tests the same thing, since the active window may have
        // changed since the last refresh.
        if (QApplication::activeWindow() && QApplication::activeWindow() == m_search.searchWindow())
            m_search.showSearchSheet();
        break;
    case MainMenuAction::toggleToolbarShown:
        if (QToolBar *toolBar = toolBarOf(QApplication::activeWindow())) {
            toolBar->setVisible(!toolBar->isVisible());
            // A trigger flips the check mark by itself; this sets it to what the toolbar really
            // shows.
            m_actions.at(action)->setChecked(toolBar->isVisible());
        }
        break;
    default:
        break;
    }
}

void MainMenu::raiseApplicationWindows()
{
    // What the desktop's window list would do for each of this application's open windows,
    // the one in use last so that it stays in front and keeps the focus.
    QWidget *active = QApplication::activeWindow();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Hidden windows stay hidden, and popups and tooltips are passed over. The active window
        // is left for the end.
        if (window == active || !window->isWindow() || window->isHidden() || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::ToolTip)
            continue;
        // Clears the minimised bit alone, so a window that is both minimised and maximised comes
        // back maximised.
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    // When no window of the application is active, the others are raised but none is given the
    // focus.
    if (active) {
        active->raise();
        active->activateWindow();
    }
}

// Looks for the editor by type and does nothing when the focus is elsewhere.
void MainMenu::performOnFocusedText(MainMenuAction action)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return performOnEditor(*plain, action);
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return performOnEditor(*text, action);
    auto *line = qobject_cast<QLineEdit *>(focus);
    if (!line)
        return;
    switch (action) {
    case MainMenuAction::cut:
        line->cut();
        break;
    case MainMenuAction::copy:
        line->copy();
        break;
    case MainMenuAction::paste:
    // A line edit holds plain text only, so both kinds of paste come to the same.
    case MainMenuAction::pasteAsPlainText:
        line->paste();
        break;
    case MainMenuAction::deleteSelection:
        line->del();
        break;
    case MainMenuAction::selectAll:
        line->selectAll();
        break;
    default:
        break;
    }
}

void MainMenu::performOnActiveWindow(MainMenuAction action)
{
    QWidget *window = QApplication::activeWindow();
    if (!window)
        return;
    switch (action) {
    case MainMenuAction::closeWindow:
        // The window's close event may still refuse this.
        window->close();
        break;
    case MainMenuAction::minimize:
        window->showMinimized();
        break;
    case MainMenuAction::zoom:
        // The window's present state decides the direction, here and for full screen below, so no
        // flag of our own can fall out of step when the desktop changes the window.
        window->isMaximized() ? window->showNormal() : window->showMaximized();
        break;
    case MainMenuAction::toggleFullScreen:
        window->isFullScreen() ? window->showNormal() : window->showFullScreen();
        break;
    default:
        break;
    }
}

} // namespace Lumora
