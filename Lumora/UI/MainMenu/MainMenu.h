#pragma once

#include "Lumora/UI/MainMenu/MainMenuEntry.h"

#include <QObject>

#include <map>

class QAction;
class QMainWindow;
class QMenuBar;
class QWidget;

namespace Lumora {

class AppDelegating;
class SearchSheetTarget;

// The menu bar of the application's windows. Its actions are made once and shared by every
// window it is installed on: application items go to the delegate, text items to the focused
// editor, window items to the active window. Quit answers its shortcut in every window of the
// application, sheets and alerts included.
class MainMenu final : public QObject {
    Q_OBJECT

public:
    MainMenu(AppDelegating &app, SearchSheetTarget &search, const std::vector<MainMenuSection> &sections,
             QObject *parent = nullptr);

    // Gives the window a menu bar holding this menu's items.
    QMenuBar *install(QMainWindow &window);
    // Makes a standalone menu bar (for windows that are not main windows).
    QMenuBar *makeMenuBar(QWidget *parent);

    QAction *action(MainMenuAction action) const;

    // Enables each item for the current focus and active window; runs on every focus change.
    void updateEnabling();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void perform(MainMenuAction action);
    void performOnFocusedText(MainMenuAction action);
    void performOnActiveWindow(MainMenuAction action);
    void raiseApplicationWindows();

    AppDelegating &m_app;
    SearchSheetTarget &m_search;
    std::vector<MainMenuSection> m_sections;
    std::map<MainMenuAction, QAction *> m_actions;
};

} // namespace Lumora
