/*
 * Wraps the advanced synchronisations view of one drive in a titled page host. The drive, a sync
 * creator factory and a folder chooser go into the view; the host itself draws only its title and
 * router from the pane services.
 */
#include "Lumora/UI/PreferencesWindow/Panes/AdvancedSynchroPreferencesViewController.h"

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FileDialogFolderChooser.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// The drive is moved into the view. No other argument here may read it, since the order in which
// the arguments are evaluated is not fixed.
AdvancedSynchroPreferencesViewController::AdvancedSynchroPreferencesViewController(
    QuorvantixDI::SimpleResolvable &container, UIDrive drive, QWidget *parent)
    : AdvancedSynchroPreferencesViewController(
          PreferencesPaneServices(container),
          new AdvancedSynchroView(std::move(drive),
                                  AdvancedSynchroServices{.creators = defaultSyncCreatorFactory(&container),
                                                          .folderChooser = std::make_shared<FileDialogFolderChooser>()},
                                  container, nullptr),
          parent)
{
}

AdvancedSynchroPreferencesViewController::AdvancedSynchroPreferencesViewController(
    const PreferencesPaneServices &services, QWidget *page, QWidget *parent)
    : TitledViewController(services.texts.advancedSyncTitle(), services.router, page, parent)
{
    setObjectName(QStringLiteral("AdvancedSynchroPreferencesViewController"));
}

} // namespace Lumora
