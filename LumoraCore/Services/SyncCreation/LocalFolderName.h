#pragma once

#include <QString>

#include <optional>

namespace Lumora::LocalFolderName {

// A name from outside (a drive's name) made fit to be one folder name: every "/" becomes "-"
// and NUL characters go; a result that is empty, "." or ".." gives fallback instead.
QString sanitized(const QString &name, const QString &fallback);

// The path of the folder called name directly inside parent, none when the name would lead
// anywhere else.
std::optional<QString> childOf(const QString &parent, const QString &name);

} // namespace Lumora::LocalFolderName
