#pragma once

#include <QString>

#include <optional>

namespace Platform {

// A path that must stay inside a folder, such as a location the engine names in a
// synchronisation. A relative path is taken from the folder, an absolute one as it is; "." and
// ".." are resolved in the text first, and the result must be the folder or lie below it. Where
// the path, or the nearest of its folders, exists on disk, its resolved form (symbolic links
// followed) must lie inside the folder's resolved form too, so that a link inside the folder
// cannot lead out. Gives the cleaned path (links not resolved), or none when it would leave.
std::optional<QString> containedPath(const QString &folder, const QString &path);

// The folder that holds a contained item: its parent, except that the folder itself is never
// left, so an item that is the folder gives the folder.
QString containingFolder(const QString &folder, const QString &item);

} // namespace Platform
