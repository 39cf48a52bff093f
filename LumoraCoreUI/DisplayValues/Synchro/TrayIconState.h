#pragma once

#include "LumoraResources/Assets/ImageAsset.h"

namespace Lumora {

// The overall look of the tray icon, one picture per case.
class TrayIconState {
public:
    enum Case { neutral, syncing, paused, error };

    constexpr TrayIconState(Case value) : m_value(value) {}
    // Compared and switched on as its case.
    constexpr operator Case() const { return m_value; }

    // The resource picture of the case, drawn in one colour.
    ImageAsset icon() const;

private:
    Case m_value;
};

} // namespace Lumora
