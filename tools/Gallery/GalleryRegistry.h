/*
 * Collects the gallery's entries in one list and declares the functions that fill it. Each of
 * those takes the registry by reference, so their entries end up together, and the order of the
 * calls decides the order of the list. The finished registry is handed over by value.
 */
#pragma once

#include "tools/Gallery/GalleryEntry.h"

#include <QList>

namespace Gallery {

// Every entry of the gallery, in the order the screens registered them.
class GalleryRegistry {
public:
    // Throws std::logic_error when an entry with the same screen and state is already there; size
    // and the palette flag do not tell entries apart.
    void add(GalleryEntry entry);
    // The reference points into this registry, and a later add may move the elements, so keep no
    // reference to one across an add.
    const QList<GalleryEntry> &entries() const { return m_entries; }

private:
    // No two elements have both screen and state equal, since add is the one way in.
    QList<GalleryEntry> m_entries;
};

// Each screen's file adds its entries through one of these; AllGalleryEntries.cpp calls them.
void addSpinnerEntries(GalleryRegistry &registry);
void addLoadingLabelEntries(GalleryRegistry &registry);
void addThemedAnimationEntries(GalleryRegistry &registry);
void addResizableImageEntries(GalleryRegistry &registry);
void addStyledTextEntries(GalleryRegistry &registry);
void addMainWindowScreenEntries(GalleryRegistry &registry);
void addLeafComponentEntries(GalleryRegistry &registry);
void addUpdateDialogEntries(GalleryRegistry &registry);
void addManyDeletesEntries(GalleryRegistry &registry);
void addRemoteFolderPickerEntries(GalleryRegistry &registry);
void addLeafStateEntries(GalleryRegistry &registry);
void addTrayEntries(GalleryRegistry &registry);
void addNavigationSidebarEntries(GalleryRegistry &registry);
void addHomeEntries(GalleryRegistry &registry);
void addBlockingErrorEntries(GalleryRegistry &registry);
void addFileTreeOutlineEntries(GalleryRegistry &registry);
void addFoldersToSynchroEntries(GalleryRegistry &registry);
void addSearchEntries(GalleryRegistry &registry);
void addMainViewEntries(GalleryRegistry &registry);
void addPreferencesWindowEntries(GalleryRegistry &registry);
void addErrorCellEntries(GalleryRegistry &registry);
void addActivitiesEntries(GalleryRegistry &registry);
void addStorageEntries(GalleryRegistry &registry);
void addSynchroConfigurationEntries(GalleryRegistry &registry);
void addOnboardingStepEntries(GalleryRegistry &registry);
void addOnboardingEntries(GalleryRegistry &registry);
void addAdvancedPaneEntries(GalleryRegistry &registry);
void addGeneralPaneEntries(GalleryRegistry &registry);
void addSidebarSelectorEntries(GalleryRegistry &registry);
void addDriveSelectionEntries(GalleryRegistry &registry);
void addSyncedDrivePageEntries(GalleryRegistry &registry);
void addAccountsPaneEntries(GalleryRegistry &registry);
void addSyncRulesProxyEntries(GalleryRegistry &registry);
void addErrorsPageEntries(GalleryRegistry &registry);
void addAdvancedSynchrosEntries(GalleryRegistry &registry);
void addConflictResolutionEntries(GalleryRegistry &registry);

// Keep the result in a variable while looping over its entries(): the list dies with the registry.
GalleryRegistry allGalleryEntries();

} // namespace Gallery
