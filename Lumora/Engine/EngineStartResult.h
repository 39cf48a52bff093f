#pragma once

#include <QString>

namespace Lumora {

// The outcome of the engine check at start-up.
struct EngineStartResult {
    enum class Kind {
        // The engine was started; this process hands off to it and quits.
        launched,
        alreadyRunning,
        // Whether it runs could not be told (its lock file cannot be read): carry on without
        // starting a second engine on a guess.
        undetermined,
        // No desktop entry, or it names no absolute executable program.
        notFound,
        // Starting it failed; error says why.
        failed,
    };

    Kind kind = Kind::alreadyRunning;
    QString error; // why, for undetermined and failed

    bool operator==(const EngineStartResult &) const = default;
};

} // namespace Lumora
