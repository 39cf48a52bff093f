#include "Lumora/LumoraApp.h"

#include "Lumora/AppDelegate.h"
#include "Lumora/DriveTargetAssembly.h"
#include "Lumora/Launch/InstanceGate.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCoreUI/Painting/ApplicationStyle.h"
#include "LumoraCoreUI/Painting/SvgImageSupport.h"
#include "Platform/Ipc/RuntimeDirectory.h"
#include "Platform/Process/SingleInstance.h"
#include "Platform/Process/UnixSignalNotifier.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "QuorvantixLogin/WebAuth/AuthCallbackRouter.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QThreadPool>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcLumoraApp, "lumora.app")

namespace Lumora {

int LumoraApp::main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setOrganizationName(QStringLiteral("Lumora"));
    QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    setUpApplicationStyle();
    // The panel icon keeps the application alive when its windows close.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's raster painter splits every large fill (and image scaling and conversion) over the
    // global pool, one thread per core by default, each kept 30 s after its last use. Our windows'
    // fills take well under a millisecond on one thread: one worker keeps the thread count
    // independent of the machine's cores.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    // Before anything is built: a second launch only hands its request over.
    InstanceGate::Admission admission = InstanceGate::admit(
        QApplication::arguments(), Platform::RuntimeDirectory::defaultPath(), Constants::bundleID());
    if (!admission.proceed)
        return 0;

    // The application's container: built after the application object and gone before it, so
    // no service outlives the event loop its objects belong to.
    QuorvantixDI::SimpleResolver container;
    Platform::SingleInstance *instance = admission.instance.get();
    AppDelegate *delegatePointer = nullptr;
    AppDelegate::Steps steps = AppDelegate::Steps::standard(container);
    // A leaving instance stops answering later launches at once: the engine starts the front end
    // again right after a hand-off, and that launch must become the primary, not raise us.
    steps.exit = [&admission, exit = std::move(steps.exit)](int exitCode) {
        admission.instance.reset();
        exit(exitCode);
    };
    steps.setupDI = [&container, &delegatePointer, instance](bool testing) {
        DriveTargetAssembly(container).setupDI(testing);
        container.store(QuorvantixDI::Factory::of<AppDelegating>(
            [delegatePointer](const QuorvantixDI::FactoryParameters &, QuorvantixDI::SimpleResolvable &) {
                // The delegate lives on this stack frame for the whole loop: the container must not free it.
                return std::shared_ptr<AppDelegating>(std::shared_ptr<AppDelegating>(), delegatePointer);
            }));
        checkSvgImageSupport(Logger(Logger::generalCategory(), container));
        if (!instance)
            return;
        QObject::connect(instance, &Platform::SingleInstance::raiseRequested, delegatePointer,
                         &AppDelegate::bringAllWindowsToFront);
        // Sign-in callbacks forwarded by later launches go to the one router of the browser login.
        QObject::connect(
            instance, &Platform::SingleInstance::urlReceived, delegatePointer,
            [router = container.resolve<Quorvantix::AuthCallbackRouter>()](const QUrl &url) { router->handle(url); });
    };
    AppDelegate delegate(container, {QProcessEnvironment::systemEnvironment(), QApplication::arguments()},
                         std::move(steps));
    delegatePointer = &delegate;

    std::unique_ptr<Platform::UnixSignalNotifier> signalNotifier;
    try {
        signalNotifier = std::make_unique<Platform::UnixSignalNotifier>();
        QObject::connect(signalNotifier.get(), &Platform::UnixSignalNotifier::signalReceived, &delegate,
                         [&delegate](int) { delegate.requestTerminate(TerminationCause::systemSignal); });
    } catch (const std::runtime_error &error) {
        qCWarning(lcLumoraApp, "SIGINT and SIGTERM keep their default handling: %s", error.what());
    }
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &delegate,
                     [&delegate](QSessionManager &) { delegate.requestTerminate(TerminationCause::sessionEnd); });

    delegate.scheduleDidFinishLaunching();
    return QApplication::exec();
}

} // namespace Lumora
