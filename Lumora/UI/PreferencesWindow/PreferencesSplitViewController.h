#pragma once

#include "Lumora/Routers/Path.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/SplitViewController.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ExclusionRepository;
class PreferencesRepository;
class PreferencesSidebarViewController;
class PreferencesViewModel;

// The preferences window's content: the fixed-width sidebar and the page the preferences router's
// path names, built anew on every path change. It owns the window's three data objects for its
// whole life, hands the same ones to every page, and loads them each time the window comes back
// on screen.
class PreferencesSplitViewController final : public SplitViewController {
    Q_OBJECT

public:
    static constexpr int sidebarWidth = 200;

    explicit PreferencesSplitViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent = nullptr);
    ~PreferencesSplitViewController() override;

    PreferencesViewModel &viewModel() const { return *m_viewModel; }
    PreferencesRepository &repository() const { return *m_repository; }
    ExclusionRepository &exclusionRepository() const { return *m_exclusionRepository; }
    PreferencesSidebarViewController *sidebar() const { return m_sidebar; }

    // The window is about to show after being hidden or minimised: the settings and the
    // exclusion rules are reloaded and the view model fetches its data, errors dropped. Never
    // on a page change.
    void viewWillAppear();
    // The window was hidden or minimised: the view model stops following the mirror.
    void viewDidDisappear();
    // Shows the page of the path's last detail (General when there is none).
    void onPathChange(const Path<PreferencesViewTab> &path);

private:
    void setupSplitView();
    void bindViewModel();
    QWidget *makePage(const PreferencesViewDetail &detail);
    static QCoro::Task<> loadData(Platform::TaskGuard guard, PreferencesSplitViewController *self);

    QuorvantixDI::SimpleResolvable &m_container;
    PreferencesViewModel *m_viewModel;
    PreferencesRepository *m_repository;
    ExclusionRepository *m_exclusionRepository;
    PreferencesSidebarViewController *m_sidebar = nullptr;
    Platform::Cancellable m_pathSubscription;
};

} // namespace Lumora
