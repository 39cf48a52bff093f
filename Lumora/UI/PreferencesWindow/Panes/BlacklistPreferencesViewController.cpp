/*
 * Builds the page of folders a synchronisation leaves out and hosts it under a title. The ids take
 * two paths: synchroDbId goes to the view itself, while the user, the drive and the root node go
 * into the fetcher the view is given.
 */
#include "Lumora/UI/PreferencesWindow/Panes/BlacklistPreferencesViewController.h"

#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/BlacklistPreferencesView.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// An empty rootNodeId is passed on as it is; no default is put in its place.
BlacklistPreferencesViewController::BlacklistPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                       qint64 userId, qint64 driveId,
                                                                       qint64 synchroDbId,
                                                                       std::optional<QString> rootNodeId,
                                                                       QWidget *parent)
    : BlacklistPreferencesViewController(
          PreferencesPaneServices(container),
          new BlacklistPreferencesView(
              container, synchroDbId,
              BlacklistPreferencesView::engineFetcher(userId, driveId, std::move(rootNodeId), container), nullptr),
          parent)
{
}

// Passing the page on as a widget needs the full type of BlacklistPreferencesView, hence its
// header above.
BlacklistPreferencesViewController::BlacklistPreferencesViewController(const PreferencesPaneServices &services,
                                                                       BlacklistPreferencesView *page, QWidget *parent)
    : TitledViewController(services.texts.titleManageSynchronization(), services.router, page, parent)
{
    setObjectName(QStringLiteral("BlacklistPreferencesViewController"));
}

} // namespace Lumora
