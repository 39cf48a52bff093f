#pragma once

#include "LumoraCore/Models/DTOs/ErrorInfo.h"

#include <QString>

#include <optional>

namespace Lumora {

// The node ids of an error: both absent or both present (local possibly empty). An absent
// remote id means no remote node is known; screens then fall back to the local path.
struct ErrorNodeID {
    std::optional<QString> local;
    std::optional<QString> remote;

    ErrorNodeID() = default;
    ErrorNodeID(std::optional<QString> aLocal, std::optional<QString> aRemote)
        : local(std::move(aLocal)), remote(std::move(aRemote))
    {
    }
    // Both absent when the error's remote id is empty, whatever its local id holds.
    explicit ErrorNodeID(const ErrorInfo &errorInfo);

    bool operator==(const ErrorNodeID &) const = default;
};

} // namespace Lumora
