/*
 * Registers one label whose text mixes plain parts, an emphasised part and a link.
 */
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

void addStyledTextEntries(GalleryRegistry &registry)
{
    registry.add(
        {QStringLiteral("styled-text"), QStringLiteral("link"), QSize(320, 48), [](WidgetDemoServices &services) {
             Lumora::StyledText text;
             // The emphasised part holds angle brackets and an ampersand, so the picture shows
             // whether such characters come out as text or are taken for markup.
             text.text(QStringLiteral("Open "))
                 .emphasis(QStringLiteral("Settings <Privacy & Security>"))
                 .text(QStringLiteral(", then "))
                 .link(QStringLiteral("follow the guide"), QUrl(QStringLiteral("https://example.invalid/")));
             return new Lumora::StyledTextLabel(std::move(text), services.opener, nullptr);
         }});
}

} // namespace Gallery
