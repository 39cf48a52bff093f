#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Platform {

// Finds a program from its desktop entry: <id>.desktop in the first of the folders that has
// one (the XDG applications folders, in their order), the first word of the Exec= key of its
// [Desktop Entry] group. A quoted first word keeps its spaces.
class DesktopEntryLocator {
public:
    static std::optional<QString> program(const QString &desktopId, const QStringList &folders);
    // The XDG applications folders: $XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS.
    static QStringList applicationFolders();
};

} // namespace Platform
