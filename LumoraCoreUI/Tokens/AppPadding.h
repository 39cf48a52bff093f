#pragma once

namespace Lumora {

// The spacing steps of the design system, in device-independent pixels. Integers, because
// Qt's layout margins and spacings are.
struct AppPadding {
    AppPadding() = delete;

    static constexpr int padding64 = 64;
    static constexpr int padding48 = 48;
    static constexpr int padding32 = 32;
    static constexpr int padding24 = 24;
    static constexpr int padding16 = 16;
    static constexpr int padding12 = 12;
    static constexpr int padding8 = 8;
    static constexpr int padding4 = 4;
    static constexpr int padding2 = 2;
    // Around a page's content.
    static constexpr int page = padding24;
    // Between a title and the line of text under it, in every label-like container.
    static constexpr int titleToSubtitle = padding2;
};

} // namespace Lumora
