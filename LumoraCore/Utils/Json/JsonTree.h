#pragma once

// The whole JSON library, for the sources that parse, build or walk a tree: the reader, the
// writer and the document, and tests that write documents by hand. Everything else sees the
// tree only as a declared type through JsonReader.h.

#include "LumoraCore/Utils/Json/JsonReader.h"

#include <nlohmann/json.hpp>

#include <QByteArray>

namespace Lumora {

// Compact UTF-8 JSON, members in the order the records write them.
QByteArray serializeJson(const Json &value);

} // namespace Lumora
