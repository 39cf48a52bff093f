/*
 * Registers gallery pictures of the advanced preferences page, its debug and data management
 * pages, and the sheet that sends the debug folder. Each entry pairs a screen, a state and a size
 * with a function that builds the picture on demand. Such a function makes a world with its own
 * settings, constructs the real view over that world's container and returns the widget a still
 * helper makes of it. The world is declared before the view and so destroyed after it, which keeps
 * the services alive while the view uses them.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesDetailView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugSendView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/SendDebugFolderView.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "support/PreferencesPageWorld.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryStill.h"

#include <QPushButton>

#include <functional>

namespace Gallery {

namespace {

using Lumora::UIParametersInfo;
using World = LumoraTest::PreferencesPageWorld;

// The page world in the picture's appearance, its engine holding the settings `change` makes.
std::unique_ptr<World> advancedGalleryWorld(WidgetDemoServices &services,
                                            const std::function<void(UIParametersInfo &)> &change)
{
    // The caller must keep this pointer until its view is gone, because the view works on the
    // world's services.
    auto world = std::make_unique<World>();
    world->services.appearance->setOverride(services.appearance.appearance());
    world->storeSettings(change);
    return world;
}

void loggingOff(UIParametersInfo &info)
{
    info.shouldUseLog = false;
}

void loggingOn(UIParametersInfo &info)
{
    info.shouldUseLog = true;
    info.isExtendedLogEnabled = false;
    info.shouldPurgeOldLogs = true;
    info.logLevel = Lumora::UILogLevel::warning;
}

void extendedLog(UIParametersInfo &info)
{
    // Must come first: loggingOn clears isExtendedLogEnabled, so the reverse order would leave it
    // false.
    loggingOn(info);
    info.isExtendedLogEnabled = true;
}

QWidget *debugPage(WidgetDemoServices &services, void (*settings)(UIParametersInfo &), bool openFolder, QSize size)
{
    // No log folder where the picture looks for it, at an address that reads the same every time.
    const QByteArray previous = qgetenv("XDG_STATE_HOME");
    // The variable belongs to the whole process, so it is set before the page is built and put
    // back once the picture is taken.
    qputenv("XDG_STATE_HOME", QByteArrayLiteral("/nonexistent/state"));
    auto world = advancedGalleryWorld(services, settings);
    Lumora::AdvancedPreferencesDebugView page(world->services.container(), world->repository, nullptr);
    if (openFolder)
        page.openDebugFolderButton()->click();
    QWidget *picture = galleryStill(page, size, page.openURLErrorAlert());
    qputenv("XDG_STATE_HOME", previous);
    return picture;
}

enum class SheetState { idle, starting, halfway, failed };

// Plays the sending up to the wanted state and takes the picture there: the click starts it, and
// upload statuses pushed by hand move it on, with events drained along the way so that earlier
// steps have landed.
QWidget *sendSheet(WidgetDemoServices &services, SheetState state)
{
    auto world = advancedGalleryWorld(services, loggingOn);
    World &w = *world;
    w.services.engine->replyEmpty(Lumora::RequestNum::UTILITY_SEND_LOG_TO_SUPPORT);
    // Declared after the world, so the window and the section it owns go before the services.
    QWidget window;
    window.resize(700, 400);
    auto *section = new Lumora::AdvancedPreferencesDebugSendView(w.services.container(), &window);
    window.show();
    section->showSheet();
    Lumora::SendDebugFolderView *sheet = section->sheet();
    Platform::VirtualClock::drainEvents();
    Platform::OneShot<> gate;
    // The hold has to be in place before the click, or the request would already be answered by
    // the empty reply.
    if (state == SheetState::starting)
        gate = w.services.engine->holdNext(Lumora::RequestNum::UTILITY_SEND_LOG_TO_SUPPORT);
    if (state != SheetState::idle) {
        sheet->sendButton()->click();
        Platform::VirtualClock::drainEvents();
    }
    // The failed state gets two statuses, (2, 50) and then (4, 50), so it fails from the halfway
    // point and not from a fresh start.
    if (state == SheetState::halfway || state == SheetState::failed)
        w.services.logUploadStatuses->send(2, 50);
    if (state == SheetState::failed)
        w.services.logUploadStatuses->send(4, 50);
    Platform::VirtualClock::drainEvents();
    QWidget *alert = section->errorAlert()->alert();
    QWidget *picture = sheetStill(*sheet, alert);
    // Released only after the picture, while the section still exists to receive the answer; the
    // drain below lets that work finish before the locals are destroyed.
    if (state == SheetState::starting)
        gate.resolve();
    Platform::VirtualClock::drainEvents();
    return picture;
}

} // namespace

void addAdvancedPaneEntries(GalleryRegistry &registry)
{
    const QSize page(560, 460);
    registry.add(
        {QStringLiteral("advanced-preferences"), QStringLiteral("index"), page, [page](WidgetDemoServices &services) {
             auto world = advancedGalleryWorld(services, loggingOn);
             Lumora::AdvancedPreferencesView view(world->services.container(), nullptr);
             return galleryStill(view, page);
         }});
    const struct {
        const char *state;
        void (*settings)(UIParametersInfo &);
        bool openFolder;
    } debugStates[] = {
        {"logging-off", loggingOff, false},
        {"logging-on", loggingOn, false},
        {"extended-log", extendedLog, false},
        {"folder-alert", loggingOff, true},
    };
    // Each lambda copies its spec, since the array is gone when this function returns and the
    // registry keeps the lambda.
    for (const auto &spec : debugStates) {
        registry.add({QStringLiteral("advanced-preferences-debug"), QString::fromLatin1(spec.state), page,
                      [spec, page](WidgetDemoServices &services) {
                          return debugPage(services, spec.settings, spec.openFolder, page);
                      }});
    }
    const std::pair<const char *, SheetState> sheetStates[] = {
        {"idle", SheetState::idle},
        {"starting", SheetState::starting},
        {"halfway", SheetState::halfway},
        {"failed", SheetState::failed},
    };
    for (const auto &[state, sheetState] : sheetStates) {
        // The size is left empty because sheetStill is called without one.
        registry.add({QStringLiteral("send-debug-folder"), QString::fromLatin1(state), QSize(),
                      [sheetState](WidgetDemoServices &services) { return sendSheet(services, sheetState); }});
    }
    registry.add({QStringLiteral("data-management-preferences"), QStringLiteral("index"), page,
                  [page](WidgetDemoServices &services) {
                      auto world = advancedGalleryWorld(services, loggingOn);
                      Lumora::DataManagementPreferencesView view(world->services.container(), nullptr);
                      return galleryStill(view, page);
                  }});
    for (const Lumora::DataManagementItem item : Lumora::allDataManagementItems()) {
        registry.add({QStringLiteral("data-management-preferences-detail"), Lumora::rawValue(item), page,
                      [item, page](WidgetDemoServices &services) {
                          // The setting function gives a pointer to member, so the assignment
                          // writes the flag that belongs to this item: true for matomo, false for
                          // each other item.
                          auto world = advancedGalleryWorld(services, [item](UIParametersInfo &info) {
                              info.*Lumora::setting(item) = item == Lumora::DataManagementItem::matomo;
                          });
                          Lumora::DataManagementPreferencesDetailView view(world->services.container(), item,
                                                                           world->repository, nullptr);
                          return galleryStill(view, page);
                      }});
    }
}

} // namespace Gallery
