#pragma once

namespace Lumora {

// The engine's settings record, as far as error reporting reads it.
// Placeholder: the full wire record (sixteen fields, JSON coding) replaces this file.
struct ParametersInfo {
    bool sentryEnabled = true;
};

} // namespace Lumora
