#pragma once

#include "LumoraCore/Models/DTOs/VersionInfo.h"
#include "Platform/Reactive/Cancellable.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QDialog;

namespace Lumora {

class DockIconManager;
class UpdaterCacheObservable;

// Opens the update offer the engine asks for, one dialog at a time: a request while one shows
// is dropped, not queued.
class UpdateModalPresenter final : public QObject {
    Q_OBJECT

public:
    // Makes the dialog for one offered version; the presenter shows it and forgets it once it
    // is destroyed.
    using DialogFactory = std::function<QDialog *(const VersionInfo &)>;

    UpdateModalPresenter(UpdaterCacheObservable &updaterCache, DialogFactory makeDialog, DockIconManager *dockIcon,
                         QObject *parent = nullptr);

    QDialog *currentDialog() const { return m_dialog; }

private:
    void showUpdateDialog(const VersionInfo &versionInfo);

    DialogFactory m_makeDialog;
    DockIconManager *m_dockIcon;
    QPointer<QDialog> m_dialog;
    Platform::Cancellable m_subscription;
};

} // namespace Lumora
