#include "Lumora/UI/UpdateDialog/UpdateModalModel.h"
#include "Lumora/UI/UpdateDialog/UpdateModalView.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/EnglishTexts.h"
#include "support/FakeUpdaterRequests.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

namespace {

const QString galleryReleaseNotes =
    QStringLiteral("<h3>What's new</h3><ul><li>Faster start-up</li><li>Clearer synchronisation errors</li>"
                   "<li><a href='https://www.lumora.example/notes'>All changes</a></li></ul>");

// The offer of version 3.7.0 to a user of 3.6.1, with the release notes in the given state.
QWidget *updateDialog(std::optional<QString> notes, bool expanded)
{
    static LumoraTest::EnglishTexts english;
    static QuorvantixDI::SimpleResolver container;
    Lumora::VersionInfo offered;
    offered.tag = QStringLiteral("3.7.0");
    auto *model = new Lumora::UpdateModalModel(offered, std::make_shared<LumoraTest::FakeUpdaterRequests>(), container);
    auto *view = new Lumora::UpdateModalView(*model, english.texts, QStringLiteral("3.6.1"), nullptr);
    model->setParent(view);
    view->setReleaseNotes(std::move(notes));
    view->setShowingReleaseNotes(expanded);
    return view;
}

} // namespace

void addUpdateDialogEntries(GalleryRegistry &registry)
{
    registry.add({QStringLiteral("update-dialog"), QStringLiteral("collapsed"), QSize(460, 320),
                  [](WidgetDemoServices &) { return updateDialog(galleryReleaseNotes, false); }});
    registry.add({QStringLiteral("update-dialog"), QStringLiteral("expanded"), QSize(460, 470),
                  [](WidgetDemoServices &) { return updateDialog(galleryReleaseNotes, true); }});
    registry.add({QStringLiteral("update-dialog"), QStringLiteral("without-notes"), QSize(460, 260),
                  [](WidgetDemoServices &) { return updateDialog(std::nullopt, false); }});
}

} // namespace Gallery
