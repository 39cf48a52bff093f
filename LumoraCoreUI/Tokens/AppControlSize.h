#pragma once

#include "LumoraCoreUI/Tokens/AppPadding.h"

namespace Lumora {

// The sizes controls share, in device-independent pixels, so that buttons standing side by side
// line up whatever style draws each of them.
struct AppControlSize {
    AppControlSize() = delete;

    // Every push button of a row, prominent or plain.
    static constexpr int buttonHeight = 28;
    // Between two buttons of a row.
    static constexpr int buttonSpacing = AppPadding::padding8;
};

} // namespace Lumora
