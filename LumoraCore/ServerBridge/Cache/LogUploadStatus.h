#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

namespace Lumora {

// Where the engine's upload of the logs to support stands.
struct LogUploadStatus {
    LMC::LogUploadState state{};
    qint32 percentage = 0;

    // True in the states where the engine has finished with the upload, whatever the outcome.
    bool isCompleted() const
    {
        const qint32 raw = qint32(state);
        return raw == 3 || raw == 4 || raw == 6;
    }

    bool operator==(const LogUploadStatus &) const = default;
};

} // namespace Lumora
