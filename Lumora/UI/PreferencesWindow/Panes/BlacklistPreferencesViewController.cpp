#include "Lumora/UI/PreferencesWindow/Panes/BlacklistPreferencesViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

BlacklistPreferencesViewController::BlacklistPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                       qint64 userId, qint64 driveId,
                                                                       qint64 synchroDbId,
                                                                       std::optional<QString> rootNodeId,
                                                                       QWidget *parent)
    : BlacklistPreferencesViewController(PreferencesPaneServices(container), parent)
{
    // Handed to the page once it is built here.
    Q_UNUSED(userId);
    Q_UNUSED(driveId);
    Q_UNUSED(synchroDbId);
    Q_UNUSED(rootNodeId);
}

BlacklistPreferencesViewController::BlacklistPreferencesViewController(const PreferencesPaneServices &services,
                                                                       QWidget *parent)
    : TitledViewController(services.texts.titleManageSynchronization(), services.router,
                           new PanePlaceholderView(QStringLiteral("BlacklistPreferencesView"),
                                                   services.texts.titleManageSynchronization()),
                           parent)
{
    setObjectName(QStringLiteral("BlacklistPreferencesViewController"));
}

} // namespace Lumora
