/*
 * Builds the whole gallery by passing one local registry by reference through the add function of
 * each screen in turn. Entries therefore go in following the order of the calls, and a new screen
 * needs its own call here to be included.
 */
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

// One line per screen file.
GalleryRegistry allGalleryEntries()
{
    // Starts empty and is returned by value, so each call builds a separate registry and runs the
    // add functions again.
    GalleryRegistry registry;
    addSpinnerEntries(registry);
    addLoadingLabelEntries(registry);
    addThemedAnimationEntries(registry);
    addResizableImageEntries(registry);
    addStyledTextEntries(registry);
    addMainWindowScreenEntries(registry);
    addLeafComponentEntries(registry);
    addUpdateDialogEntries(registry);
    addManyDeletesEntries(registry);
    addRemoteFolderPickerEntries(registry);
    addLeafStateEntries(registry);
    addTrayEntries(registry);
    addNavigationSidebarEntries(registry);
    addHomeEntries(registry);
    addBlockingErrorEntries(registry);
    addFileTreeOutlineEntries(registry);
    addFoldersToSynchroEntries(registry);
    addSearchEntries(registry);
    addMainViewEntries(registry);
    addPreferencesWindowEntries(registry);
    addErrorCellEntries(registry);
    addActivitiesEntries(registry);
    addStorageEntries(registry);
    addSynchroConfigurationEntries(registry);
    addOnboardingStepEntries(registry);
    addOnboardingEntries(registry);
    addAdvancedPaneEntries(registry);
    addGeneralPaneEntries(registry);
    addSidebarSelectorEntries(registry);
    addDriveSelectionEntries(registry);
    addSyncedDrivePageEntries(registry);
    addAccountsPaneEntries(registry);
    addSyncRulesProxyEntries(registry);
    addErrorsPageEntries(registry);
    addAdvancedSynchrosEntries(registry);
    addConflictResolutionEntries(registry);
    return registry;
}

} // namespace Gallery
