#pragma once

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/Path.h"
#include "Lumora/UI/MainWindow/MainView/PauseResumeDecision.h"
#include "Lumora/UI/MainWindow/MainView/SearchSheetMonitor.h"
#include "Lumora/UI/MainWindow/ScreenServices/SearchSheetPresenting.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroState.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/SplitViewController.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/Toolbar.h"
#include "Platform/Reactive/Cancellable.h"

#include <QPointer>
#include <QSize>

#include <memory>
#include <vector>

class QAction;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MainSidebarViewController;
class MainViewModel;
class ToolbarItemGroup;

// The main window's content: the sidebar and the page the main router asks for, the toolbar's
// help, pause/resume, settings and search, and the search sheet. Made anew, with its own
// MainViewModel, each time the window shows its main content.
class MainViewController final : public SplitViewController, public SearchSheetPresenting {
    Q_OBJECT

public:
    static constexpr int sidebarMinimumWidth = 220;
    static constexpr int sidebarMaximumWidth = 320;
    static constexpr int dividerPosition = 200;
    static constexpr QSize searchSheetMinimumSize{600, 368};

    static QString supportGroup() { return QStringLiteral("SupportGroup"); }
    static QString syncControlsGroup() { return QStringLiteral("SyncControlsGroup"); }
    static QString searchGroup() { return QStringLiteral("SearchGroup"); }
    static QString pauseResumeButton() { return QStringLiteral("PauseResumeButton"); }
    static QString helpButton() { return QStringLiteral("HelpButton"); }
    static QString settingsButton() { return QStringLiteral("SettingsButton"); }
    static QString searchButton() { return QStringLiteral("SearchButton"); }

    explicit MainViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent = nullptr);
    ~MainViewController() override;

    MainViewModel &viewModel() const { return *m_viewModel; }
    MainSidebarViewController *sidebar() const { return m_sidebar; }
    // The open search sheet's window, if any.
    QWidget *searchSheet() const { return m_searchSheet; }
    bool hasSearchSheetMonitor() const { return m_sheetClickMonitor != nullptr; }

    void showSearchSheet() override;
    void togglePauseResume();
    void openHelpURL();
    void dismissSearchSheet();

    QStringList toolbarAllowedItemIdentifiers(const Toolbar &toolbar) const override;
    QStringList toolbarDefaultItemIdentifiers(const Toolbar &toolbar) const override;
    std::unique_ptr<QAction> toolbarItem(const Toolbar &toolbar, const QString &identifier,
                                         bool willBeInserted) override;

Q_SIGNALS:
    // The settings button: the application opens its preferences window.
    void openPreferencesWindow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupSplitView();
    void bindViewModel();
    void onPathChange(const Path<MainViewTab> &path);
    // The host of `detail`'s page, made from the window's table of pages.
    QWidget *makePane(const MainViewDetail &detail);
    void refreshPauseResumeToolbarItem(const UISynchroState &state);
    void updatePauseResumeButton(QAction &item, const UISynchroState &state) const;
    void setPauseResumeAppearance(QAction &item, const PauseResumeDecision &decision) const;
    void unregisterSheetClickMonitor();
    UISynchroState currentSynchroState() const;

    QuorvantixDI::SimpleResolvable &m_container;
    MainViewModel *m_viewModel;
    MainSidebarViewController *m_sidebar = nullptr;
    std::vector<Platform::Cancellable> m_bindStore;
    QPointer<QWidget> m_searchSheet;
    QPointer<SearchSheetMonitor> m_sheetClickMonitor;
};

} // namespace Lumora
