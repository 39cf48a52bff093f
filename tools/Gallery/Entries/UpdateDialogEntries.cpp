/*
 * Pictures the update dialog in three states: notes collapsed, notes expanded and no notes at all.
 * One builder makes the model, view and window controller, presents the window, applies the notes
 * and takes the still.
 */
#include "Lumora/UI/UpdateDialog/UpdateDialogWindowController.h"
#include "Lumora/UI/UpdateDialog/UpdateModalModel.h"
#include "Lumora/UI/UpdateDialog/UpdateModalView.h"
#include "Platform/Async/VirtualClock.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/EnglishTexts.h"
#include "support/FakeUpdaterRequests.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryStill.h"

#include <memory>

namespace Gallery {

namespace {

const QString galleryReleaseNotes =
    QStringLiteral("<h3>What's new</h3><ul><li>Faster start-up</li><li>Clearer synchronisation errors</li>"
                   "<li><a href='https://www.lumora.example/notes'>All changes</a></li></ul>");

// The offer of version 3.7.0 to a user of 3.6.1, with the release notes in the given state, in its
// window at the size the window takes.
QWidget *updateDialog(std::optional<QString> notes, bool expanded)
{
    // Static, so they last beyond this call and beyond the model and view that are given them.
    static LumoraTest::EnglishTexts english;
    static QuorvantixDI::SimpleResolver container;
    Lumora::VersionInfo offered;
    offered.tag = QStringLiteral("3.7.0");
    auto *model = new Lumora::UpdateModalModel(offered, std::make_shared<LumoraTest::FakeUpdaterRequests>(), container);
    auto *view = new Lumora::UpdateModalView(*model, english.texts, QStringLiteral("3.6.1"), nullptr);
    // The view takes ownership of the model, so the model lives as long as the view that uses it.
    model->setParent(view);
    const auto dialog = std::make_unique<Lumora::UpdateDialogWindowController>(view);
    dialog->present();
    view->setReleaseNotes(std::move(notes));
    view->setShowingReleaseNotes(expanded);
    // Pending events run before the picture, so that the window can take its size for these notes
    // before size() is read below.
    Platform::VirtualClock::drainEvents();
    return galleryStill(*dialog, dialog->size());
}

} // namespace

void addUpdateDialogEntries(GalleryRegistry &registry)
{
    // The size given here is not passed on: the picture takes the size of the dialog.
    registry.add({QStringLiteral("update-dialog"), QStringLiteral("collapsed"), QSize(460, 100),
                  [](WidgetDemoServices &) { return updateDialog(galleryReleaseNotes, false); }});
    registry.add({QStringLiteral("update-dialog"), QStringLiteral("expanded"), QSize(460, 100),
                  [](WidgetDemoServices &) { return updateDialog(galleryReleaseNotes, true); }});
    registry.add({QStringLiteral("update-dialog"), QStringLiteral("without-notes"), QSize(460, 100),
                  [](WidgetDemoServices &) { return updateDialog(std::nullopt, false); }});
}

} // namespace Gallery
