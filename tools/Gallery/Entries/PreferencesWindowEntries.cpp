/*
 * Registers pictures of the preferences window, first drawn alone and then framed as on a desktop.
 * Each factory call creates its own services, points their router at the wanted tab and any deeper
 * pages, and only then builds the window on their container. After the events are drained, the
 * window is grabbed into a QLabel that also carries the reported facts. The label is returned, and
 * the window and its services are destroyed when the call ends.
 */
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "support/PreferencesWindowServices.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryWindowFrame.h"
#include "tools/Gallery/PictureFacts.h"

#include <QLabel>

#include <functional>
#include <optional>

namespace Gallery {

namespace {

using Lumora::PreferencesViewDetail;
using Lumora::PreferencesViewTab;

// One tab to picture, with the pages opened on top of it.
struct PreferencesGalleryState {
    const char *state;
    PreferencesViewTab tab;
    // Called each time a picture is made, and its pages are appended in list order. It must hold a
    // function even when there are no pages, because calling an empty std::function throws; that
    // is why the plain tabs pass one returning an empty list.
    std::function<QList<PreferencesViewDetail>()> deeper;
};

// The whole window drawn on its own (its toolbar needs the real window), on the tab and page
// asked for, then shown as a picture of the entry's size.
QWidget *preferencesGalleryWindow(WidgetDemoServices &services, const PreferencesGalleryState &spec, QSize size,
                                  std::optional<bool> framedAtMinimum = std::nullopt)
{
    // Declared before the window, so the services are still there while the window is being
    // destroyed.
    LumoraTest::PreferencesWindowServices world;
    world.appearance->setOverride(services.appearance.appearance());
    world.preferencesRouter->setCurrentTab(spec.tab);
    for (const PreferencesViewDetail &detail : spec.deeper())
        world.preferencesRouter->append(detail);

    Lumora::PreferencesWindowController window(world.container());
    GalleryWindowFrame framed;
    // This tests whether a value was given, not the value itself: nothing means a plain window at
    // the given size, false a framed one at its default size, and true a framed one at its minimum
    // size.
    if (framedAtMinimum) {
        framed.show(window, size, Lumora::PreferencesWindowController::minimumWindowSize, *framedAtMinimum);
    } else {
        window.resize(size);
        window.show();
    }
    // Lets pending events, such as layout and paint requests, run before the window is grabbed.
    Platform::VirtualClock::drainEvents();
    auto *picture = new QLabel;
    picture->setPixmap(window.grab());
    setReportedFacts(picture, factsUnder(&window));
    window.hide();
    return picture;
}

} // namespace

void addPreferencesWindowEntries(GalleryRegistry &registry)
{
    const QSize size(700, 400);
    const auto none = [] { return QList<PreferencesViewDetail>(); };
    // The debug-go-back entry appends the debug page on the advanced tab, so it shows a page one
    // level down.
    for (const PreferencesGalleryState &spec : {
             PreferencesGalleryState{"general", PreferencesViewTab::general, none},
             PreferencesGalleryState{"accounts", PreferencesViewTab::accounts, none},
             PreferencesGalleryState{"advanced", PreferencesViewTab::advanced, none},
             PreferencesGalleryState{"debug-go-back", PreferencesViewTab::advanced,
                                     [] { return QList<PreferencesViewDetail>{PreferencesViewDetail::debug()}; }},
         }) {
        registry.add(
            {QStringLiteral("preferences"), QString::fromLatin1(spec.state), size,
             [spec, size](WidgetDemoServices &services) { return preferencesGalleryWindow(services, spec, size); }});
    }
    // Each pane in the window as a person opens it, at its default and its minimum size, with the
    // menu bar.
    for (const PreferencesGalleryState &spec : {
             PreferencesGalleryState{"general", PreferencesViewTab::general, none},
             PreferencesGalleryState{"accounts", PreferencesViewTab::accounts, none},
             PreferencesGalleryState{"advanced", PreferencesViewTab::advanced, none},
         }) {
        // Three panes at two sizes give six entries, such as general-default and general-minimum.
        // All are registered at the minimum window size, though the default ones frame the window
        // at 700 by 400.
        for (const bool atMinimum : {false, true}) {
            GalleryEntry entry{QStringLiteral("preferences-window"),
                               QString::fromLatin1(spec.state) +
                                   (atMinimum ? QStringLiteral("-minimum") : QStringLiteral("-default")),
                               Lumora::PreferencesWindowController::minimumWindowSize,
                               [spec, size, atMinimum](WidgetDemoServices &services) {
                                   return preferencesGalleryWindow(services, spec, size, atMinimum);
                               }};
            // Must be set before the entry is moved into the registry on the next line.
            entry.underDesktopPalette = true;
            registry.add(std::move(entry));
        }
    }
}

} // namespace Gallery
