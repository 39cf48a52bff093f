#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace LumoraStandin::StandinWorldFile {

// The built-in worlds' folder in the resources.
constexpr char kBuiltInFolder[] = ":/standin";

// The world named (a built-in one: "demo", "blocking", "first-run"…) or in the file given (a
// path: it holds a "/" or ends in ".json"). A world may be an overlay: {"basedOn": FILE, ...}
// takes the world in FILE (beside it) and replaces the keys it names. Throws
// std::runtime_error for a missing or malformed file, or a chain of overlays that never ends.
QJsonObject load(const QString &nameOrPath);

// The built-in worlds' names.
QStringList builtInNames();

} // namespace LumoraStandin::StandinWorldFile
