#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace LumoraStandin {

// Finds a program from its desktop entry: <bundle id>.desktop in the first of the folders that
// has one (the XDG applications folders, in their order), the first word of its Exec= line.
class DesktopEntryLocator {
public:
    static std::optional<QString> program(const QString &bundleIdentifier, const QStringList &folders);
};

} // namespace LumoraStandin
