#pragma once

#include <optional>

class QString;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MatomoUtils;

// The configuration flow's usage events: all clicks of the drive set-up dialog, recorded on the
// analytics instance the container gives at the moment of the action.
namespace SynchroConfigurationEvents {
inline constexpr char kConfirm[] = "confirm";
inline constexpr char kCancel[] = "cancel";
inline constexpr char kConfigureSync[] = "configureSync";
inline constexpr char kChangeSyncLocalLocation[] = "changeSyncLocalLocation";
inline constexpr char kChangeSyncExclusions[] = "changeSyncExclusions";
inline constexpr char kChangeSyncMode[] = "changeSyncMode";

void track(QuorvantixDI::SimpleResolvable &container, const char *name, std::optional<bool> value = std::nullopt);
// The same on a given instance; none records nothing.
void track(MatomoUtils *matomo, const char *name, std::optional<bool> value = std::nullopt);
} // namespace SynchroConfigurationEvents

} // namespace Lumora
