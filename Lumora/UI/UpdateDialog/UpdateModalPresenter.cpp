/*
 * Listens for update offers on the main thread and puts each on screen through the injected
 * factory. The held dialog pointer is the gate: while it is set, further offers are dropped.
 */
#include "Lumora/UI/UpdateDialog/UpdateModalPresenter.h"

#include "Lumora/Dock/DockIconManager.h"
#include "Lumora/UI/UpdateDialog/UpdateDialogWindowController.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"

#include <QDialog>

namespace Lumora {

UpdateModalPresenter::UpdateModalPresenter(UpdaterCacheObservable &updaterCache, DialogFactory makeDialog,
                                           DockIconManager *dockIcon, QObject *parent)
    : QObject(parent), m_makeDialog(std::move(makeDialog)), m_dockIcon(dockIcon)
{
    // The subscription's callback checks this pointer, so an offer delivered after the presenter
    // is gone does nothing.
    QPointer<UpdateModalPresenter> self(this);
    m_subscription = updaterCache.showUpdateDialogPublisher().receiveOnMain().sink([self](const VersionInfo &info) {
        if (self)
            self->showUpdateDialog(info);
    });
}

void UpdateModalPresenter::showUpdateDialog(const VersionInfo &versionInfo)
{
    if (m_dialog)
        return;
    QDialog *dialog = m_makeDialog(versionInfo);
    if (!dialog)
        return;
    // Forgotten as soon as it closes, so the next offer opens a fresh dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog = dialog;
    // Delete-on-close destroys the dialog later, from the event loop; clearing here lets a new
    // offer in before that. The comparison keeps an old dialog's signal from clearing a newer one.
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (m_dialog == dialog)
            m_dialog = nullptr;
    });
    if (m_dockIcon)
        m_dockIcon->showDockIconAndActivate();
    if (auto *window = qobject_cast<UpdateDialogWindowController *>(dialog))
        return window->present();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace Lumora
