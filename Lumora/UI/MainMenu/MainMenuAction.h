#pragma once

#include <QtGlobal>

namespace Lumora {

// What a menu item does when chosen. Items that only make sense on another desktop (hiding the
// application, its services) have no action here: Linux has no equivalent.
enum class MainMenuAction : quint8 {
    showAboutPanel,
    openPreferencesWindow,
    quit,
    closeWindow,
    cut,
    copy,
    paste,
    pasteAsPlainText,
    deleteSelection,
    selectAll,
    showSearchSheet,
    toggleToolbarShown,
    customizeToolbar,
    toggleFullScreen,
    minimize,
    zoom,
    bringAllToFront,
};

} // namespace Lumora
