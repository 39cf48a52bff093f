#pragma once

#include "Lumora/AppDelegating.h"
#include "Lumora/Dock/ActivationPolicy.h"
#include "Lumora/UI/MainWindow/MainWindowSearchTarget.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

#include <QWidget>

namespace QuorvantixDI {
class SimpleResolver;
}

namespace Lumora {

class BundleInfo;
class DockIconManager;
class LumoraLocalizable;
class MainMenu;
class MainWindowController;
class PreferencesWindowController;
class ManyDeletesModalPresenter;
class SearchSheetTarget;
class SentryService;
class TrayIconManager;
class UpdateModalPresenter;

// Owns the start-up sequence, the application's windows and the one quit path. Lives on the GUI
// thread for the whole process.
class AppDelegate final : public QObject, public AppDelegating {
    Q_OBJECT

public:
    // The log lines of the start-up decisions, exactly.
    static const QString kContinuingLaunch;
    static const QString kEngineNotFound;
    static const QString kEngineFailedPrefix; // followed by the reason
    // Written to the "lumora.app.windows" category each time the main window is brought up.
    static const QString kMainWindowShown;
    // Set in the environment of a unit-test host: start-up then only fills the container.
    static constexpr const char *kTestHostVariable = "XCTestConfigurationFilePath";
    // How long a user's quit waits for the engine to confirm that it quits too.
    static constexpr std::chrono::seconds kEngineQuitTimeout{5};

    // What the launch was given.
    struct Launch {
        QProcessEnvironment environment;
        QStringList arguments;
    };

    // The pieces of start-up and quitting that reach outside the delegate. standard() gives the
    // program's; tests put recording fakes in their place.
    struct Steps {
        std::function<void(bool testing)> setupDI;
        std::function<std::unique_ptr<SentryService>()> makeSentryService;
        std::function<std::unique_ptr<MainMenu>(AppDelegating &app, SearchSheetTarget &search)> makeMainMenu;
        std::function<std::unique_ptr<TrayIconManager>()> makeTrayIcon;
        std::function<std::unique_ptr<DockIconManager>(ActivationPolicy &policy)> makeDockIconManager;
        std::function<std::unique_ptr<UpdateModalPresenter>(DockIconManager *dockIcon)> makeUpdatePresenter;
        std::function<std::unique_ptr<ManyDeletesModalPresenter>(AppDelegating &app, DockIconManager *dockIcon)>
            makeManyDeletesPresenter;
        std::function<bool()> isTrayAvailable;
        // Asks the engine to quit; returns with its reply or throws.
        std::function<QCoro::Task<>()> quitEngine;
        std::function<void(int exitCode)> exit;

        static Steps standard(QuorvantixDI::SimpleResolver &container);
    };

    AppDelegate(QuorvantixDI::SimpleResolver &container, Launch launch, Steps steps, QObject *parent = nullptr);
    ~AppDelegate() override;

    static bool isRunningTests(const QProcessEnvironment &environment);
    // The About panel's version line; a missing value shows as an em dash.
    static QString aboutVersionLine(const BundleInfo &info, const LumoraLocalizable &texts, int year);
    // Starts the sequence on the loop's first turn.
    void scheduleDidFinishLaunching();
    void didFinishLaunching();

    void openMainWindow() override;
    void openPreferencesWindow() override;
    void openOnboardingWindow() override;
    void bringAllWindowsToFront() override;
    void showAboutPanel() override;
    void requestTerminate(TerminationCause cause) override;

    bool isHandingOffToServer() const { return m_isHandingOffToServer; }
    bool isTerminating() const { return m_isTerminating; }
    MainWindowController *mainWindowIfBuilt() const { return m_mainWindow; }
    PreferencesWindowController *preferencesWindow() const { return m_preferencesWindow.get(); }
    QWidget *onboardingWindow() const { return m_onboardingWindow.data(); }
    const ActivationPolicy &activationPolicy() const { return m_activationPolicy; }
    MainMenu *mainMenu() const { return m_mainMenu.get(); }
    UpdateModalPresenter *updatePresenter() const { return m_updateModalPresenter.get(); }
    ManyDeletesModalPresenter *manyDeletesPresenter() const { return m_manyDeletesModalPresenter.get(); }

private:
    // False when this process ends here.
    bool checkEngine();
    // The menu, error reporting and the dock icon: what every window needs.
    void startHelpers();
    void startTrayAndPresenters();
    void observeAppPresentation();
    void handleLaunchArguments();
    MainWindowController &mainWindow();
    void showDockIconAndActivate();
    void installMainMenu(QWidget &window);
    static QCoro::Task<> quitWithEngine(QPointer<AppDelegate> self, std::function<QCoro::Task<>()> quitEngine);
    void finishTermination(int exitCode);

    QuorvantixDI::SimpleResolver &m_container;
    Launch m_launch;
    Steps m_steps;

    // Built on first use, then kept (a child of the delegate).
    MainWindowController *m_mainWindow = nullptr;
    std::unique_ptr<PreferencesWindowController> m_preferencesWindow;
    QPointer<QWidget> m_onboardingWindow;
    bool m_isHandingOffToServer = false;
    bool m_isTerminating = false;
    bool m_hasExited = false;
    // Tray-only until a window the user works with opens.
    ActivationPolicy m_activationPolicy;
    MainWindowSearchTarget m_searchTarget{[this] { return m_mainWindow; }};
    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<TrayIconManager> m_trayIconManager;
    std::unique_ptr<DockIconManager> m_dockIconManager;
    std::unique_ptr<SentryService> m_sentryService;
    std::unique_ptr<UpdateModalPresenter> m_updateModalPresenter;
    std::unique_ptr<ManyDeletesModalPresenter> m_manyDeletesModalPresenter;
    Platform::Cancellable m_quitTimeout;
};

} // namespace Lumora
