#pragma once

#include <QHashFunctions>

namespace Lumora {

// The front end's own kind of a node, distinct from the engine's LMC::NodeType.
enum class NodeType { file, directory };

inline size_t qHash(NodeType type, size_t seed = 0) noexcept
{
    return ::qHash(int(type), seed);
}

} // namespace Lumora
