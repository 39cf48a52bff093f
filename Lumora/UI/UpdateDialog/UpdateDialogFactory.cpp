/*
 * Builds one update dialog and starts the fetch that fills in its release notes. The model carries
 * the actions, the view is built on the model, and the window takes the view as its content. The
 * notes load in a detached coroutine, so the dialog is returned without waiting for them.
 */
#include "Lumora/UI/UpdateDialog/UpdateDialogFactory.h"

#include "Lumora/UI/UpdateDialog/ReleaseNotesLoader.h"
#include "Lumora/UI/UpdateDialog/UpdateDialogWindowController.h"
#include "Lumora/UI/UpdateDialog/UpdateModalModel.h"
#include "Lumora/UI/UpdateDialog/UpdateModalView.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"

#include <QPointer>

namespace Lumora {

namespace {

QCoro::Task<> loadReleaseNotesInto(QPointer<UpdateModalView> view, ReleaseNotesLoader loader, QList<QUrl> urls)
{
    const std::optional<QString> notes = co_await loader.load(std::move(urls));
    // The dialog may have closed while the fetch was suspended, which leaves the guarded pointer
    // null. A load that found nothing leaves the box hidden.
    if (view && notes)
        view->setReleaseNotes(notes);
}

} // namespace

UpdateDialogWindowController *makeUpdateDialog(const VersionInfo &versionInfo, const UpdateDialogServices &services)
{
    auto *model = new UpdateModalModel(versionInfo, services.updater, *services.container);
    Platform::URLOpening *opener = services.opener;
    auto *view = new UpdateModalView(*model, *services.texts, services.currentVersion, [opener](const QUrl &url) {
        if (opener)
            opener->open(url);
    });
    auto *dialog = new UpdateDialogWindowController(view);
    // The view keeps a plain reference to the model, so the dialog owns both.
    model->setParent(dialog);
    QObject::connect(model, &UpdateModalModel::dismissed, dialog, &QDialog::close);
    Platform::runDetached(
        loadReleaseNotesInto(QPointer(view), ReleaseNotesLoader(*services.network),
                             ReleaseNotesLoader::candidates(*services.hosts, versionInfo.tag, services.languageCode)),
        QStringLiteral("UpdateDialog.loadReleaseNotes"));
    return dialog;
}

} // namespace Lumora
