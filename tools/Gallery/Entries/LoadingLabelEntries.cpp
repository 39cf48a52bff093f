/*
 * Registers one gallery picture, a 240 by 24 loading label that takes its clock and its appearance
 * from the gallery's services and is allocated anew on each call.
 */
#include "LumoraCoreUI/Widgets/Labels/LoadingLabelView.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

void addLoadingLabelEntries(GalleryRegistry &registry)
{
    registry.add(
        {QStringLiteral("loading-label"), QStringLiteral("default"), QSize(240, 24), [](WidgetDemoServices &services) {
             return new Lumora::LoadingLabelView(QStringLiteral("Loading your drives…"), services.clock,
                                                 &services.appearance, nullptr);
         }});
}

} // namespace Gallery
