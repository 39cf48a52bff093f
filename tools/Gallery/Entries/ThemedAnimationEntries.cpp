/*
 * Registers two animated widgets, the themed loader and the looping cloud-sync Lottie view, both
 * built without a parent on the gallery's clock, cache and appearance.
 */
#include "LumoraCoreUI/Widgets/Animation/ThemedAnimationView.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedLottieView.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include "support/SettledTask.h"

namespace Gallery {

void addThemedAnimationEntries(GalleryRegistry &registry)
{
    registry.add({QStringLiteral("themed-animation"), QStringLiteral("loader"), QSize(160, 160),
                  [](WidgetDemoServices &services) {
                      auto *view = new Lumora::ThemedAnimationView(services.clock, services.cache, &services.appearance,
                                                                   nullptr);
                      // The resources' own file: its load finishes before the task returns.
                      settled(view->loadAnimation(Lumora::ThemedAnimation::LumoraLoader()));
                      // The view is handed over only after the load has ended, so a picture taken
                      // right away has the animation to draw.
                      return view;
                  }});
    registry.add({QStringLiteral("themed-lottie"), QStringLiteral("cloud-sync"), QSize(160, 160),
                  [](WidgetDemoServices &services) {
                      // The animation and its loop mode go straight to the constructor, so there
                      // is no load task to settle here.
                      return new Lumora::ThemedLottieView(Lumora::ThemedAnimation::cloudSync(),
                                                          Lumora::LottieLoopMode::loop, &services.appearance,
                                                          services.clock, services.cache, nullptr);
                  }});
}

} // namespace Gallery
