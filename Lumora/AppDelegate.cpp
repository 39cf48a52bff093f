/*
 * Runs the application from the first turn of the event loop to its exit. didFinishLaunching()
 * fills the container, lets checkEngine() decide whether this process goes on, then creates the
 * menu, dock icon, requested window, tray and presenters in an order the later pieces depend on.
 * Tray signals and NotificationHub requests end in the same open and quit methods that
 * AppDelegating offers to menus and presenters. What reaches outside goes through Steps, whose
 * standard lambdas resolve from the container only when they run. Quitting passes through
 * requestTerminate() and finishTermination(), each guarded by a flag, so the exit step runs at
 * most once.
 */
#include "Lumora/AppDelegate.h"

#include "Lumora/Dock/DockIconManager.h"
#include "Lumora/Engine/EngineLauncher.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/Tray/SystemTrayIcon.h"
#include "Lumora/Tray/TrayIconManager.h"
#include "Lumora/UI/MainMenu/MainMenu.h"
#include "Lumora/UI/MainMenu/MainMenuModel.h"
#include "Lumora/UI/MainWindow/MainWindowController.h"
#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "Lumora/UI/ManyDeletes/ManyDeletesModalPresenter.h"
#include "Lumora/UI/ManyDeletes/ManyDeletesRequesting.h"
#include "Lumora/UI/OnboardingWindow/OnboardingWindowController.h"
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "Lumora/UI/UpdateDialog/ReleaseNotesLoader.h"
#include "Lumora/UI/UpdateDialog/UpdateDialogFactory.h"
#include "Lumora/UI/UpdateDialog/UpdateDialogWindowController.h"
#include "Lumora/UI/UpdateDialog/UpdateModalPresenter.h"
#include "LumoraCore/Constants/BundleInfo.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Extensions/NotificationHub.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/Sentry/SentryService.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QCoreApplication>
#include <QDate>
#include <QLayout>
#include <QLocale>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QTimer>

Q_LOGGING_CATEGORY(lcAppWindows, "lumora.app.windows")

namespace Lumora {

const QString AppDelegate::kMainWindowShown = QStringLiteral("Main window shown");
const QString AppDelegate::kContinuingLaunch =
    QStringLiteral("Lumora server is already running; continuing with client launch");
const QString AppDelegate::kEngineNotFound =
    QStringLiteral("Launch aborted: Lumora server application could not be located");
const QString AppDelegate::kEngineFailedPrefix = QStringLiteral("Launch aborted: failed to start Lumora server: ");

namespace {

const QString kSynthesisArgument = QStringLiteral("--synthesis");
const QString kSettingsArgument = QStringLiteral("--settings");
// The application's icon in the About panel.

// Only a quit someone asked for tells the engine; the other causes leave at once (after a
// hand-off the engine is the one that starts us again, after a crash there is nobody to tell).
bool waitsForEngine(TerminationCause cause)
{
    return cause == TerminationCause::userQuit || cause == TerminationCause::sessionEnd;
}

// The cause alone decides: startupFailure gives 1, the rest, engineCrash and systemSignal
// included, give 0. Quits that wait for the engine do not come through here; they end with a plain
// 0.
int exitCodeFor(TerminationCause cause)
{
    return cause == TerminationCause::startupFailure ? 1 : 0;
}

void bringToFront(QWidget *window)
{
    // Only the minimised bit is cleared, so a window that was maximised before it was minimised
    // comes back maximised: state flags 1 | 2 = 3 become 2.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    // No field starts focused.
    if (QWidget *focused = window->focusWidget())
        focused->clearFocus();
}

// The jobs live in the coroutine's frame for as long as the request runs.
QCoro::Task<> quitEngineThroughJobs(QuorvantixDI::SimpleResolvable *container)
{
    const UtilityJobs jobs(container);
    co_await jobs.quit();
}

// Keeps what a long-lived object points to alive until that object is gone.
template <typename Value>
void keepAliveWith(QObject &owner, std::shared_ptr<Value> value)
{
    // The lambda does nothing when called; its capture is what owns the value. Qt frees it while
    // dropping the owner's connections in the QObject destructor, which runs after the derived
    // destructor, so the owner's own clean-up can still use the value.
    QObject::connect(&owner, &QObject::destroyed, [kept = std::move(value)] {});
}

std::unique_ptr<MainMenu> makeStandardMainMenu(QuorvantixDI::SimpleResolver &container, AppDelegating &app,
                                               SearchSheetTarget &search)
{
    // A local is enough here, unlike in the two presenter factories below: the texts are handed
    // only to sections(), which builds the menu's content during this call.
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    return std::make_unique<MainMenu>(
        app, search, MainMenuModel::sections(texts, MainMenuModel::applicationName(QVariant(Constants::appName()))));
}

std::unique_ptr<UpdateModalPresenter> makeStandardUpdatePresenter(QuorvantixDI::SimpleResolver &container,
                                                                  DockIconManager *dockIcon)
{
    auto texts = std::make_shared<const LumoraLocalizable>(*container.resolve<LocalizedTextLookup>());
    auto network = std::make_unique<QNetworkAccessManager>();
    // The dialog lambda below copies this struct and uses it long after this function returns, so
    // each raw pointer in it needs an owner that lasts: the container for its services, the
    // presenter for the texts and the network manager. The version and language are read once, so
    // every dialog gets the same ones; a missing version becomes an empty string.
    UpdateDialogServices services{
        container.resolve<UpdaterRequesting>(),
        &container,
        texts.get(),
        container.resolve<ServiceHosts>().get(),
        network.get(),
        container.resolve<Platform::URLOpening>().get(),
        BundleInfo::main().string(QString::fromLatin1(BundleInfo::kShortVersionStringKey)).value_or(QString()),
        ReleaseNotesLoader::languageCode(QLocale().name()),
    };
    auto presenter = std::make_unique<UpdateModalPresenter>(
        *container.resolve<UpdaterCacheObservable>(),
        [services](const VersionInfo &versionInfo) -> QDialog * { return makeUpdateDialog(versionInfo, services); },
        dockIcon);
    // The release notes are fetched through one network manager for every dialog.
    network.release()->setParent(presenter.get());
    // Completes the hand-over: the presenter now owns the network manager as its parent and holds
    // the texts through its connection. Until these two lines the local smart pointers own both,
    // so an exception while building the presenter leaks neither.
    keepAliveWith(*presenter, std::move(texts));
    return presenter;
}

std::unique_ptr<ManyDeletesModalPresenter>
makeStandardManyDeletesPresenter(QuorvantixDI::SimpleResolver &container, AppDelegating &app, DockIconManager *dockIcon)
{
    // Shared rather than local because ManyDeletesServices stores only a raw pointer to it.
    auto texts = std::make_shared<const LumoraLocalizable>(*container.resolve<LocalizedTextLookup>());
    auto presenter = std::make_unique<ManyDeletesModalPresenter>(ManyDeletesServices{
        container.resolve<ManyDeletesCacheObservable>().get(),
        container.resolve<CoherentCache>().get(),
        container.resolve<SettingsCaching>().get(),
        container.resolve<ManyDeletesRequesting>().get(),
        container.resolve<ServiceHosts>().get(),
        container.resolve<Platform::URLOpening>().get(),
        texts.get(),
        &app,
        dockIcon,
        &container,
    });
    // The other services live in the container, which outlives the presenter; the texts do not.
    keepAliveWith(*presenter, std::move(texts));
    return presenter;
}

} // namespace

// The lambdas capture the container by reference, so it must outlive the returned Steps and the
// delegate that holds them. Nothing is resolved while this function runs; that lets setupDI
// register the services first and the other steps look them up later.
AppDelegate::Steps AppDelegate::Steps::standard(QuorvantixDI::SimpleResolver &container)
{
    Steps steps;
    // Calling an empty std::function throws, so the field has to be filled before
    // didFinishLaunching() runs.
    steps.setupDI = nullptr; // the caller's assembly sets this (LumoraApp)
    steps.makeSentryService = [&container] { return std::make_unique<SentryService>(container); };
    steps.makeTrayIcon = [&container] {
        return std::make_unique<TrayIconManager>(
            container.resolve<CoherentCache>(), container.resolve<UsersObservation>(),
            container.resolve<AppearanceProviding>(), container.resolve<LocalizedTextLookup>(), container,
            std::make_unique<SystemTrayIcon>());
    };
    steps.makeMainMenu = [&container](AppDelegating &app, SearchSheetTarget &search) {
        return makeStandardMainMenu(container, app, search);
    };
    steps.makeDockIconManager = [](ActivationPolicy &policy) { return std::make_unique<DockIconManager>(policy); };
    steps.makeUpdatePresenter = [&container](DockIconManager *dockIcon) {
        return makeStandardUpdatePresenter(container, dockIcon);
    };
    steps.makeManyDeletesPresenter = [&container](AppDelegating &app, DockIconManager *dockIcon) {
        return makeStandardManyDeletesPresenter(container, app, dockIcon);
    };
    // Asked again at each call, because the answer depends on the desktop at that moment.
    steps.isTrayAvailable = [] { return SystemTrayIcon::systemTrayAvailable(); };
    steps.quitEngine = [&container] { return quitEngineThroughJobs(&container); };
    steps.exit = [](int exitCode) { QCoreApplication::exit(exitCode); };
    return steps;
}

AppDelegate::AppDelegate(QuorvantixDI::SimpleResolver &container, Launch launch, Steps steps, QObject *parent)
    : QObject(parent), m_container(container), m_launch(std::move(launch)), m_steps(std::move(steps))
{
}

AppDelegate::~AppDelegate()
{
    // The onboarding window has no parent (it is a window of its own) and draws with the
    // container's services: it goes with the delegate, not after it.
    if (auto *window = qobject_cast<OnboardingWindowController *>(m_onboardingWindow.data())) {
        // Cleared before the delete so that the closing window cannot call back into a delegate
        // that is being destroyed.
        window->onClose = nullptr;
        delete window;
    }
}

// The variable's presence decides, whatever its value: set to an empty string it still counts as a
// test run.
bool AppDelegate::isRunningTests(const QProcessEnvironment &environment)
{
    // Linux has no test bundles to look for; the variable alone says it.
    return environment.contains(QString::fromLatin1(kTestHostVariable));
}

void AppDelegate::scheduleDidFinishLaunching()
{
    // Waiting for the loop matters for the early exits: QCoreApplication::exit() has no effect
    // before the loop runs, so a hand-off or failed start decided earlier would not end the
    // process. With this object as context, the call is dropped if the delegate is gone by then.
    QTimer::singleShot(0, this, &AppDelegate::didFinishLaunching);
}

// The order carries the dependencies: the container is filled before anything is resolved, the
// engine is settled before anything is shown, and the helpers exist before the first window.
// Launched with --settings and no tray, for example, it opens the preferences and then the main
// window too, since m_mainWindow is still null; with --synthesis the main window already exists
// and is not opened again.
void AppDelegate::didFinishLaunching()
{
    const bool testing = isRunningTests(m_launch.environment);
    m_steps.setupDI(testing);
    // A test host stops with a filled container: no engine is started and no window, menu or tray
    // is made.
    if (testing)
        return;
    // On false checkEngine() has already requested termination, so nothing more may be built.
    if (!checkEngine())
        return;
    startHelpers();
    observeAppPresentation();
    // A window the launch asks for comes before the panel icon: it is what the person waits for,
    // and the icon's host takes about as long to answer as the window takes to build.
    handleLaunchArguments();
    startTrayAndPresenters();
    // Without a panel to show the icon in, the window is the only way in.
    if (!m_steps.isTrayAvailable() && !m_mainWindow)
        openMainWindow();
}

// Turns the launcher's result into one decision. True means start-up goes on; the launched,
// notFound and failed cases request termination themselves and return false, the first with exit
// code 0, the other two with 1.
bool AppDelegate::checkEngine()
{
    const Logger logger(Logger::generalCategory(), m_container);
    const EngineStartResult result = m_container.resolve<EngineLauncher>()->startIfNeeded(m_launch.arguments);
    switch (result.kind) {
    case EngineStartResult::Kind::launched:
        // Set before the request, which reads it; isHandingOffToServer() reports it afterwards.
        m_isHandingOffToServer = true;
        requestTerminate(TerminationCause::handOff);
        return false;
    case EngineStartResult::Kind::alreadyRunning:
        logger.info(kContinuingLaunch);
        return true;
    case EngineStartResult::Kind::undetermined:
        // The launcher logged why; starting a second engine on a guess could loop.
        return true;
    case EngineStartResult::Kind::notFound:
        logger.error(kEngineNotFound);
        requestTerminate(TerminationCause::startupFailure);
        return false;
    case EngineStartResult::Kind::failed:
        logger.error(kEngineFailedPrefix + result.error);
        requestTerminate(TerminationCause::startupFailure);
        return false;
    }
    return false;
}

void AppDelegate::startHelpers()
{
    // The menu comes first: every window built from here on gets it.
    m_mainMenu = m_steps.makeMainMenu(*this, m_searchTarget);

    // A step may return null for any of these helpers, so each is checked before it is used.
    m_sentryService = m_steps.makeSentryService();
    if (m_sentryService)
        m_sentryService->initSentry();

    m_dockIconManager = m_steps.makeDockIconManager(m_activationPolicy);
    // Following starts before the first window exists, so that no focus change or close is missed.
    // A later close can then return the application to tray-only.
    if (m_dockIconManager)
        m_dockIconManager->observeWindows();
}

void AppDelegate::startTrayAndPresenters()
{
    // Built after handleLaunchArguments(), so a window can already be open when these signals are
    // connected.
    m_trayIconManager = m_steps.makeTrayIcon();
    if (m_trayIconManager) {
        connect(m_trayIconManager.get(), &TrayIconManager::bringWindowsToFrontRequested, this,
                &AppDelegate::bringAllWindowsToFront);
        connect(m_trayIconManager.get(), &TrayIconManager::openAppRequested, this, &AppDelegate::openMainWindow);
        connect(m_trayIconManager.get(), &TrayIconManager::openSettingsRequested, this,
                &AppDelegate::openPreferencesWindow);
        // A lambda because the signal carries no cause; a quit from the tray counts as the user's
        // and so waits for the engine.
        connect(m_trayIconManager.get(), &TrayIconManager::quitRequested, this,
                [this] { requestTerminate(TerminationCause::userQuit); });
    }

    // Both presenters receive the raw dock icon pointer, which startHelpers() must have set by
    // now. They are declared after m_dockIconManager in the class and so are destroyed before it.
    m_updateModalPresenter = m_steps.makeUpdatePresenter(m_dockIconManager.get());
    m_manyDeletesModalPresenter = m_steps.makeManyDeletesPresenter(*this, m_dockIconManager.get());
}

void AppDelegate::observeAppPresentation()
{
    // The connections do not keep the hub alive: they last as long as both the hub and this
    // delegate do, whatever becomes of this local pointer.
    const std::shared_ptr<NotificationHub> hub = m_container.resolve<NotificationHub>();
    connect(hub.get(), &NotificationHub::bringAllWindowsToFront, this, &AppDelegate::bringAllWindowsToFront);
    connect(hub.get(), &NotificationHub::bringSettingsToFront, this, &AppDelegate::openPreferencesWindow);
}

// Opens at most one window. If both arguments are given, --synthesis wins and the preferences stay
// closed; with neither, the application remains in the tray.
void AppDelegate::handleLaunchArguments()
{
    if (m_launch.arguments.contains(kSynthesisArgument))
        openMainWindow();
    else if (m_launch.arguments.contains(kSettingsArgument))
        openPreferencesWindow();
}

// Builds the controller on the first call and returns the same one afterwards. The menu is
// installed only at that moment, so a call made before startHelpers() would leave the window
// without one for good.
MainWindowController &AppDelegate::mainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = new MainWindowController(m_container, this);
        if (QWidget *window = m_mainWindow->window())
            installMainMenu(*window);
    }
    return *m_mainWindow;
}

void AppDelegate::showDockIconAndActivate()
{
    // Null before startHelpers() has run or when the step made none; windows then still open,
    // without the switch to a windowed application.
    if (m_dockIconManager)
        m_dockIconManager->showDockIconAndActivate();
}

void AppDelegate::installMainMenu(QWidget &window)
{
    if (!m_mainMenu)
        return;
    // A QMainWindow has its own place for a menu bar. Other windows get one through their layout,
    // which reserves room for it above the content, and a window without a layout gets a bar that
    // is merely its child.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(&window))
        m_mainMenu->install(*mainWindow);
    else if (window.layout())
        window.layout()->setMenuBar(m_mainMenu->makeMenuBar(&window));
    else
        m_mainMenu->makeMenuBar(&window);
}

void AppDelegate::openMainWindow()
{
    // Called before the window is built or shown, as in the other open methods, so the policy is
    // already regular when the window appears. Activation at this point can reach only windows
    // that are already open; bringToFront() below handles this one.
    showDockIconAndActivate();
    MainWindowController &controller = mainWindow();
    controller.showWindow();
    QWidget *window = controller.window();
    if (!window)
        return;
    bringToFront(window);
    // What a desktop session (and the start-up test) can see of the front end reaching its window.
    if (window->isVisible())
        qCInfo(lcAppWindows).noquote() << kMainWindowShown;
}

void AppDelegate::openPreferencesWindow()
{
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::navBar(), MatomoUtils::UserAction::click,
                                              QStringLiteral("openSettings"));
    // A hidden or minimised window always reopens on its default page; one on screen keeps its page.
    if (!m_preferencesWindow || !m_preferencesWindow->isOnScreen())
        m_container.resolve<ViewRouter<PreferencesViewTab>>()->resetToDefaultState();
    if (!m_preferencesWindow) {
        m_preferencesWindow = std::make_unique<PreferencesWindowController>(m_container);
        installMainMenu(*m_preferencesWindow);
    }
    showDockIconAndActivate();
    bringToFront(m_preferencesWindow.get());
}

void AppDelegate::openOnboardingWindow()
{
    if (!m_onboardingWindow) {
        // Dropped when it closes, so the next opening starts afresh.
        auto *window = new OnboardingWindowController(m_container, nullptr);
        // Qt deletes the window some time after it closes, not within close(). The QPointer alone
        // would go on pointing at it until then, so onClose clears it and an opening in between
        // builds a new window.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->onClose = [this] { m_onboardingWindow = nullptr; };
        installMainMenu(*window);
        m_onboardingWindow = window;
    }
    showDockIconAndActivate();
    bringToFront(m_onboardingWindow.data());
}

// The main window is built if need be, while the preferences window is raised only if it is
// already visible; Qt counts a minimised window as visible, so that one is restored too. Raised
// last, the preferences end up on top.
void AppDelegate::bringAllWindowsToFront()
{
    openMainWindow();
    if (m_preferencesWindow && m_preferencesWindow->isVisible())
        bringToFront(m_preferencesWindow.get());
}

void AppDelegate::showAboutPanel()
{
    const LumoraLocalizable texts(*m_container.resolve<LocalizedTextLookup>());
    // Not modal: the panel must not hold up the loop the engine's signals arrive on.
    auto *panel =
        new AlertBox(AlertBox::Tone::none, aboutVersionLine(BundleInfo::main(), texts, QDate::currentDate().year()),
                     texts.aboutLumoraDescription(), nullptr);
    panel->setObjectName(QStringLiteral("AboutPanel"));
    panel->setWindowTitle(Constants::appName());
    panel->setStandardButtons(AlertBox::Close);
    panel->present();
}

// The year is passed in, so the result depends on the arguments alone. With version 3.2 and no
// build number, the text is made from "3.2" and the dash.
QString AppDelegate::aboutVersionLine(const BundleInfo &info, const LumoraLocalizable &texts, int year)
{
    const QString missing(QChar(0x2014));
    return texts.aboutAppVersionCopyrightMac(
        info.string(QString::fromLatin1(BundleInfo::kShortVersionStringKey)).value_or(missing),
        info.string(QString::fromLatin1(BundleInfo::kBundleVersionKey)).value_or(missing), year);
}

// The first cause wins. If the user quits and the engine crashes during the wait, the second
// request returns at the flag and the exit code stays 0.
void AppDelegate::requestTerminate(TerminationCause cause)
{
    if (m_isTerminating)
        return;
    m_isTerminating = true;
    if (m_isHandingOffToServer || !waitsForEngine(cause)) {
        finishTermination(exitCodeFor(cause));
        return;
    }
    // An engine that never answers must not keep us: after the time-out we leave anyway.
    m_quitTimeout = m_container.resolve<Platform::Clock>()->schedule(
        std::chrono::duration_cast<std::chrono::milliseconds>(kEngineQuitTimeout), [this] { finishTermination(0); });
    // The timer above is armed first, at 5 s = 5000 ms, so the wait is bounded before the engine
    // is asked. Reply, failure and time-out all lead to finishTermination(), and the first to
    // arrive ends the process.
    Platform::runDetached(quitWithEngine(QPointer<AppDelegate>(this), m_steps.quitEngine),
                          QStringLiteral("AppDelegate quit"));
}

// Static, with its arguments taken by value, because the coroutine can outlast the delegate: its
// frame holds its own copy of the step, and the QPointer turns null if the delegate is destroyed
// during the wait.
QCoro::Task<> AppDelegate::quitWithEngine(QPointer<AppDelegate> self, std::function<QCoro::Task<>()> quitEngine)
{
    try {
        co_await quitEngine();
    } catch (...) {
        // A failed quit request ends the wait just as a reply does.
    }
    if (self)
        self->finishTermination(0);
}

void AppDelegate::finishTermination(int exitCode)
{
    // The engine's reply and the time-out can both get here; only the first may call the exit
    // step.
    if (m_hasExited)
        return;
    m_hasExited = true;
    m_steps.exit(exitCode);
}

} // namespace Lumora
