#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/UI/MainWindow/EnableBackgroundActivity/EnableBackgroundActivityViewController.h"
#include "Lumora/UI/MainWindow/Preloading/PreloadingViewController.h"
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredModel.h"
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredViewController.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterStateCache.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/EnglishTexts.h"
#include "support/FakeUpdaterRequests.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QPushButton>
#include <QWidget>

#include <vector>

namespace Gallery {

namespace {

Lumora::MainWindowScreenServices galleryScreenServices(WidgetDemoServices &services)
{
    static LumoraTest::EnglishTexts english;
    return {english.texts, services.clock, services.cache, &services.appearance, services.opener};
}

// A refused install shows the same Download manually as a download error, so only the latter is
// pictured: refusing would log, and the gallery has no log.
enum class UpdateRequiredPicture : quint8 { updateNow, installing, downloading };

QWidget *updateRequiredScreen(WidgetDemoServices &services, qint32 rawState, UpdateRequiredPicture picture)
{
    static QuorvantixDI::SimpleResolver container;
    static const auto updaterCache = std::make_shared<Lumora::UpdaterStateCache>();
    // The install request stays unanswered while the picture is taken, so the button stays
    // disabled, and is answered when the screen goes, so no request outlives it.
    auto requests = std::make_shared<LumoraTest::FakeUpdaterRequests>();
    requests->state = LMC::UpdateState(rawState);
    auto model =
        std::make_unique<Lumora::UpdateRequiredModel>(requests, *updaterCache, services.opener, QString(), container);
    Lumora::UpdateRequiredModel &state = *model;
    auto *screen = new Lumora::UpdateRequiredViewController(nullptr, std::move(model), galleryScreenServices(services));
    state.loadInitialState();
    if (picture == UpdateRequiredPicture::installing)
        state.updateApp();
    QObject::connect(screen, &QObject::destroyed, [requests] { requests->releaseRequests(); });
    return screen;
}

} // namespace

void addMainWindowScreenEntries(GalleryRegistry &registry)
{
    registry.add(
        {QStringLiteral("preloading"), QStringLiteral("waiting"), QSize(900, 600), [](WidgetDemoServices &services) {
             return new Lumora::PreloadingViewController(false, galleryScreenServices(services));
         }});
    registry.add(
        {QStringLiteral("preloading"), QStringLiteral("error"), QSize(900, 600), [](WidgetDemoServices &services) {
             return new Lumora::PreloadingViewController(true, galleryScreenServices(services));
         }});
    // Its usual size, the main window's smallest, and its own smallest (where the steps scroll).
    const struct {
        const char *state;
        QSize size;
    } backgroundActivitySizes[] = {
        {"steps", QSize(900, 600)}, {"window-minimum", QSize(800, 550)}, {"smallest", QSize(600, 300)}};
    for (const auto &entry : backgroundActivitySizes)
        registry.add({QStringLiteral("enable-background-activity"), QString::fromLatin1(entry.state), entry.size,
                      [](WidgetDemoServices &services) {
                          static const auto router = std::make_shared<Lumora::MainWindowRouter>();
                          return new Lumora::EnableBackgroundActivityViewController(nullptr, router,
                                                                                    galleryScreenServices(services));
                      }});

    // The engine's raw updater states: 5 ready, 4 downloading, 7 download error.
    const struct {
        const char *state;
        qint32 rawState;
        UpdateRequiredPicture picture;
    } updateStates[] = {
        {"update-now", 5, UpdateRequiredPicture::updateNow},
        {"installing", 5, UpdateRequiredPicture::installing},
        {"downloading", 4, UpdateRequiredPicture::downloading},
        {"download-manually", 7, UpdateRequiredPicture::updateNow},
    };
    for (const auto &entry : updateStates) {
        registry.add({QStringLiteral("update-required"), QString::fromLatin1(entry.state), QSize(900, 600),
                      [rawState = entry.rawState, picture = entry.picture](WidgetDemoServices &services) {
                          return updateRequiredScreen(services, rawState, picture);
                      }});
    }
}

} // namespace Gallery
