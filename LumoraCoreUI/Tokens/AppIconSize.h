#pragma once

#include <QSize>

namespace Lumora {

// The fixed frames of small icons, in device-independent pixels.
struct AppIconSize {
    AppIconSize() = delete;

    static constexpr QSize iconSize16{16, 16};
    static constexpr QSize iconSize12{12, 12};
};

} // namespace Lumora
