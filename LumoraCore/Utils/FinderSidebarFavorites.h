#pragma once

#include <QString>
#include <QUrl>

namespace Lumora {

// Puts a synchronised folder among the file manager's sidebar favourites: a "file://..." line
// appended to the GTK bookmarks file ($XDG_CONFIG_HOME/gtk-3.0/bookmarks), so it becomes the
// last favourite. No duplicate check, as adding twice asks twice.
class FinderSidebarFavorites {
public:
    FinderSidebarFavorites() = delete;

    // True when the folder was added; false (nothing written) when it is not an existing local
    // folder or the bookmarks file cannot be written. Never throws.
    static bool add(const QUrl &folder);
    static bool add(const QUrl &folder, const QString &bookmarksFile);

    static QString bookmarksFilePath();
};

} // namespace Lumora
