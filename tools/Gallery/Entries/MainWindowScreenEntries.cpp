#include "Lumora/UI/Controllers/MainWindow/PlaceholderScreen.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QWidget>

namespace Gallery {

namespace {

struct MainWindowScreenState {
    const char *state;
    Lumora::WindowRoute route;
};

} // namespace

void addMainWindowScreenEntries(GalleryRegistry &registry)
{
    const MainWindowScreenState states[] = {
        {"preloading", Lumora::WindowRoute::preloading(false)},
        {"preloading-error", Lumora::WindowRoute::preloading(true)},
        {"onboarding", Lumora::WindowRoute::onboarding(std::nullopt, std::nullopt, std::nullopt)},
        {"main", Lumora::WindowRoute::mainWindow(std::nullopt)},
        {"update-required", Lumora::WindowRoute::updateRequired()},
        {"enable-background-activity", Lumora::WindowRoute::enableBackgroundActivity()},
    };
    for (const MainWindowScreenState &entry : states) {
        registry.add({QStringLiteral("main-window"), QString::fromLatin1(entry.state), QSize(900, 600),
                      [route = entry.route](WidgetDemoServices &) {
                          return Lumora::PlaceholderScreen::build(route).release();
                      }});
    }
}

} // namespace Gallery
