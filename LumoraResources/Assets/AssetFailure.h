#pragma once

#include <QString>

namespace Lumora {

// A named asset that the bundle lacks is a packaging fault, not a condition to recover from.
inline constexpr const char *kMissingImageAssetMessage = "Unable to load image asset named %1.";
inline constexpr const char *kMissingColorAssetMessage = "Unable to load color asset named %1.";

// Prints the message formed from `message` and the asset's name, then ends the process.
[[noreturn]] void stopForMissingAsset(const char *message, const QString &name);

} // namespace Lumora
