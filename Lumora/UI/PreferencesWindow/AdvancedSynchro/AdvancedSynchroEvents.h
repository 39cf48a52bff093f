#pragma once

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The advanced synchronisations' usage events: all clicks of the drive's advanced synchronisations
// page, recorded on the analytics instance the container gives at the moment of the action.
namespace AdvancedSynchroEvents {
inline constexpr char kCreate[] = "create";
inline constexpr char kOpenSyncDir[] = "openSyncDir";
inline constexpr char kOpenRemoteSyncDir[] = "openRemoteSyncDir";
inline constexpr char kDelete[] = "delete";
inline constexpr char kShowItemExclusion[] = "showItemExclusion";

void track(QuorvantixDI::SimpleResolvable &container, const char *name);
} // namespace AdvancedSynchroEvents

} // namespace Lumora
