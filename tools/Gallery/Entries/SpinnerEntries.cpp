/*
 * Registers two spinners that differ in size constant and picture size; both are handed the clock
 * of the demo services, so their animation depends on that clock and not on one made here.
 */
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

void addSpinnerEntries(GalleryRegistry &registry)
{
    registry.add({QStringLiteral("spinner"), QStringLiteral("small"), QSize(16, 16), [](WidgetDemoServices &services) {
                      return new Lumora::Spinner(services.clock, Lumora::Spinner::kSmall, nullptr);
                  }});
    registry.add({QStringLiteral("spinner"), QStringLiteral("large"), QSize(48, 48), [](WidgetDemoServices &services) {
                      return new Lumora::Spinner(services.clock, Lumora::Spinner::kLarge, nullptr);
                  }});
}

} // namespace Gallery
