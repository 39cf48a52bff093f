#pragma once

#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "Platform/Async/VirtualClock.h"
#include "support/RecordingClipboard.h"
#include "support/RecordingURLOpener.h"

#include <memory>

// The services the shared widgets take, as the widget tests and the gallery give them: a clock
// that moves only when told, an appearance set by hand, a fresh animation cache, and an opener
// and a clipboard that only record.
struct WidgetDemoServices {
    explicit WidgetDemoServices(Lumora::Appearance initial);

    void setAppearance(Lumora::Appearance next) { appearance.setOverride(next); }

    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    Lumora::PaletteAppearanceProvider appearance;
    std::shared_ptr<Lumora::LottieAnimationCache> cache = std::make_shared<Lumora::LottieAnimationCache>();
    std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
    std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();
};
