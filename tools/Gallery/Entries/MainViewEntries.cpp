/*
 * Registers gallery pictures of the main window in several states. Each factory call builds its
 * own world of fakes, fills the cache and the observed synchronisation state from a
 * MainViewGalleryState, and puts the main window's content into a local QMainWindow. It then grabs
 * that window into a QLabel, which is what the gallery receives. Base data goes in before the
 * content is built, while conversions and errors are sent afterwards, with the event queue drained
 * after each step. The label holds pixels and reported facts, so it can outlive the window and the
 * fakes.
 */
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/MainWindowScreens.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "support/MainFrameWorld.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryWindowFrame.h"
#include "tools/Gallery/PictureFacts.h"
#include "tools/Gallery/RepresentativeFrames.h"

#include <QLabel>
#include <QMainWindow>

namespace Gallery {

namespace {

// The input for one picture. The blocked flag is read only when hasSynchro is true, while errors
// and status also go into the observed state when there is no synchronisation.
struct MainViewGalleryState {
    const char *state;
    qint32 errors;
    bool blocked;
    bool hasSynchro;
    Lumora::UISynchroStatus::Case status;
    bool converting;
};

// The whole main window drawn on its own (its toolbar needs a real main window), then shown as
// a picture of the entry's size.
enum class WindowFrame { none, defaultSize, minimumSize };

QWidget *mainViewGalleryWindow(WidgetDemoServices &services, const MainViewGalleryState &spec, QSize size,
                               WindowFrame frame = WindowFrame::none)
{
    // Declared before the window, so it is destroyed after it: the content built from its
    // container must not outlive the services it was given.
    LumoraTest::MainFrameWorld world;
    LumoraTest::RecordingSynchroObservers &observers = world.observers;
    auto &conversions = world.conversions;
    auto &container = world.container();
    world.appearance->setOverride(services.appearance.appearance());
    LumoraTest::FakeSynchroCache::Users users;
    if (spec.hasSynchro) {
        Lumora::Drive drive = LumoraTest::makeDrive(40, 10, 1);
        drive.name = QStringLiteral("Family");
        Lumora::Synchro synchro = LumoraTest::makeSynchro(5, 40);
        // The error keys start at 501, so three errors give 501, 502 and 503, each made for
        // synchronisation 5. The ids chain upwards from there: synchronisation 5 goes into drive
        // 40, drive 40 into account 10, and that account into user 1.
        for (qint32 index = 1; index <= spec.errors; ++index)
            synchro.errors.set(500 + index, LumoraTest::makeError(500 + index, 5));
        if (spec.blocked)
            synchro.latestError = Lumora::BlockingSynchroError::maintenance;
        drive.synchros.set(5, synchro);
        users.set(1, LumoraTest::withAccounts(LumoraTest::makeUser(1),
                                              {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1), {drive})}));
    }
    // Without a synchronisation, this stores an empty set of users.
    world.cache->store(users);
    observers.state->state = Lumora::UISynchroState(spec.errors, spec.status, 5, true);

    // The content the application builds for the main window's route.
    QMainWindow window;
    window.setCentralWidget(
        Lumora::MainWindowScreens::build(Lumora::WindowRoute::mainWindow(std::nullopt), container).release());
    GalleryWindowFrame framed;
    if (frame == WindowFrame::none) {
        window.resize(size);
        window.show();
    } else {
        // A framed window gets its default and minimum sizes here, so the size argument has no
        // effect on this path.
        framed.show(window, QSize(900, 600), QSize(800, 550), frame == WindowFrame::minimumSize);
    }
    Platform::VirtualClock::drainEvents();
    // Synchronisation 5 starts converting only after the window has handled its first events; the
    // second drain lets the change arrive before the grab.
    if (spec.converting) {
        conversions->set({5});
        Platform::VirtualClock::drainEvents();
    }
    if (spec.errors > 0) {
        world.cache->publish(users);
        Platform::VirtualClock::drainEvents();
    }
    showRepresentativeFrames(&window);
    auto *picture = new QLabel;
    // The pixmap is a copy of what is drawn now, so it stays valid when the local window is
    // destroyed on return.
    picture->setPixmap(window.grab());
    setReportedFacts(picture, factsUnder(&window));
    window.hide();
    return picture;
}

} // namespace

void addMainViewEntries(GalleryRegistry &registry)
{
    using Status = Lumora::UISynchroStatus;
    const QSize size(900, 560);
    // The main window's own route shows the same content as the home picture, at the window's size.
    registry.add(
        {QStringLiteral("main-window"), QStringLiteral("main"), QSize(900, 600), [](WidgetDemoServices &services) {
             const MainViewGalleryState home{"main", 0, false, true, Lumora::UISynchroStatus::idle, false};
             return mainViewGalleryWindow(services, home, QSize(900, 600));
         }});
    // The window as a person opens it, at its default and its minimum size, with its menu bar.
    const MainViewGalleryState home{"main", 0, false, true, Lumora::UISynchroStatus::idle, false};
    // Both entries are registered at 800 by 550, although the default one frames its window at 900
    // by 600.
    for (const auto &[state, frame] :
         {std::pair{"default", WindowFrame::defaultSize}, std::pair{"minimum", WindowFrame::minimumSize}}) {
        GalleryEntry entry{QStringLiteral("main-window"), QString::fromLatin1(state), QSize(800, 550),
                           [home, frame](WidgetDemoServices &services) {
                               return mainViewGalleryWindow(services, home, QSize(800, 550), frame);
                           }};
        entry.underDesktopPalette = true;
        registry.add(std::move(entry));
    }
    for (const MainViewGalleryState &spec : {
             MainViewGalleryState{"home", 0, false, true, Status::idle, false},
             MainViewGalleryState{"badge", 3, false, true, Status::running, false},
             MainViewGalleryState{"blocking-error", 0, true, true, Status::idle, false},
             MainViewGalleryState{"no-synchronisation", 0, false, false, Status::idle, false},
             MainViewGalleryState{"toolbar-pause", 0, false, true, Status::running, false},
             MainViewGalleryState{"toolbar-start", 0, false, true, Status::paused, false},
             MainViewGalleryState{"toolbar-disabled", 0, false, true, Status::paused, true},
         }) {
        // The factory copies spec, because the list this loop walks no longer exists once the
        // function has returned.
        registry.add(
            {QStringLiteral("main"), QString::fromLatin1(spec.state), size,
             [spec, size](WidgetDemoServices &services) { return mainViewGalleryWindow(services, spec, size); }});
    }
}

} // namespace Gallery
