/*
 * Registers two pictures of the many-deletes alert, one for the soft limit and one for the hard
 * limit, both with a count of 1500 and sharing one set of English texts.
 */
#include "Lumora/UI/ManyDeletes/ManyDeletesAlert.h"
#include "support/EnglishTexts.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

namespace {

const LumoraTest::EnglishTexts &manyDeletesGalleryTexts()
{
    // Static, so the returned reference stays valid for every later factory call.
    static LumoraTest::EnglishTexts english;
    return english;
}

} // namespace

void addManyDeletesEntries(GalleryRegistry &registry)
{
    registry.add({QStringLiteral("many-deletes"), QStringLiteral("soft"), QSize(520, 200), [](WidgetDemoServices &) {
                      return Lumora::ManyDeletesAlert::softLimit(manyDeletesGalleryTexts().texts, 1500).alert;
                  }});
    registry.add({QStringLiteral("many-deletes"), QStringLiteral("hard"), QSize(520, 200), [](WidgetDemoServices &) {
                      return Lumora::ManyDeletesAlert::hardLimit(manyDeletesGalleryTexts().texts, 1500).alert;
                  }});
}

} // namespace Gallery
