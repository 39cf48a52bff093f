#pragma once

#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

namespace Lumora {

// The repairs that error cells and their sheets offer, as one list's error manager carries them
// out. None throws; all but synchronizeOffline (whose sheet shows the outcome) report nothing
// back: each shows the generic error alert or logs its own failure.
// Asynchronous ones take the error by value, so a cell may go while they run. A QObject, so
// that a cell's button can tell when its list's manager has gone. GUI thread only.
class SynchroErrorRepairing : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // One conflict opens the version selector; none or several the batch resolution page.
    virtual void handleConflicts(const QList<SynchroError> &errors) = 0;
    virtual QCoro::Task<> tryToRestartSynchro(SynchroError error) = 0;
    virtual QCoro::Task<> refreshErrors(SynchroError error) = 0;
    // Asks the engine to keep every file of the error's synchronisation local; true once it
    // agreed, false when it refused (the request logs which).
    virtual QCoro::Task<bool> synchronizeOffline(SynchroError error) = 0;
    virtual void showResolutionTipsSheet(const SynchroError &error) = 0;
    virtual void showActivateOfflineSynchroSheet(const SynchroError &error) = 0;
    virtual void showLocalAccessSheet(const SynchroError &error) = 0;
    virtual void navigateToSynchroCreation() = 0;
    virtual void navigateToExclusionRules() = 0;
    virtual void navigateToLoginPage() = 0;
    virtual QCoro::Task<> openSynchroParentFolder(SynchroError error) = 0;
    virtual QCoro::Task<> openRescueFolder(SynchroError error) = 0;
    virtual QCoro::Task<> openItemRemotely(SynchroError error) = 0;
    // Online when the item has a remote id, else shown selected in the file manager.
    virtual QCoro::Task<> renameItem(SynchroError error) = 0;
    virtual QCoro::Task<> openFolder(SynchroError error) = 0;
    virtual QCoro::Task<> openParentFolder(SynchroError error) = 0;
    virtual QCoro::Task<> openShopURL(SynchroError error) = 0;
    virtual QCoro::Task<> openWebPageDrive(SynchroError error) = 0;
    virtual void openSupportURL() = 0;
    // The file manager at the volume holding the error's synchronisation.
    virtual QCoro::Task<> openPreferencesSystemStorage(SynchroError error) = 0;
    virtual void openPreferencesSystemNimbra() = 0;
    virtual void closeApp() = 0;
    // Records a click on a cell's button or a sheet's, in the errors' category; the cells and
    // sheets record nothing themselves.
    virtual void recordClick(const QString &event) = 0;
};

} // namespace Lumora
