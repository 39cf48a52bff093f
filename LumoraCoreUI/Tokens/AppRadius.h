#pragma once

namespace Lumora {

// The corner radii of the design system, in device-independent pixels.
struct AppRadius {
    AppRadius() = delete;

    static constexpr int radius16 = 16;
    static constexpr int radius12 = 12;
    static constexpr int radius8 = 8;
    static constexpr int radius4 = 4;
};

} // namespace Lumora
