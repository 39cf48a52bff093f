#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace LumoraStandin {

// Finds a program from its desktop entry: <bundle id>.desktop in the XDG applications folders
// ($XDG_DATA_HOME, then $XDG_DATA_DIRS), the first word of its Exec= line.
class DesktopEntryLocator {
public:
    static QStringList applicationFolders(const QString &dataHome = qEnvironmentVariable("XDG_DATA_HOME"),
                                          const QString &dataDirs = qEnvironmentVariable("XDG_DATA_DIRS"));
    static std::optional<QString> program(const QString &bundleIdentifier, const QStringList &folders);
};

} // namespace LumoraStandin
