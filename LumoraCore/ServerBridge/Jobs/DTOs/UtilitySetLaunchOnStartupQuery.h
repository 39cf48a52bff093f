#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

// The three launch-at-login bodies: one flag under the key "enabled".

namespace Lumora {

template <class Body>
struct LaunchOnStartupFlag {
    bool enabled = false;

    static Body decode(const JsonReader &json) { return Body{{json.read<bool>("enabled")}}; }
    void encode(JsonWriter &json) const { json.write("enabled", enabled); }
};

// Request body of UTILITY_SETLAUNCHONSTARTUP: the state to set.
struct UtilitySetLaunchOnStartupQuery : LaunchOnStartupFlag<UtilitySetLaunchOnStartupQuery> {};
// Reply body of UTILITY_HASLAUNCHONSTARTUP.
struct UtilityHasLaunchOnStartupResponse : LaunchOnStartupFlag<UtilityHasLaunchOnStartupResponse> {};
// Reply body of UTILITY_HASSYSTEMLAUNCHONSTARTUP.
struct UtilityHasSystemLaunchOnStartupResponse : LaunchOnStartupFlag<UtilityHasSystemLaunchOnStartupResponse> {};

} // namespace Lumora
