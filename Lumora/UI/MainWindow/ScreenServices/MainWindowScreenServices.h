#pragma once

#include "LumoraResources/Assets/DynamicColor.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Clock.h"

#include <QPalette>

#include <memory>

class QWidget;

namespace Platform {
class URLOpening;
}

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AppearanceProviding;
class LottieAnimationCache;
enum class ColorToken;

// What the full-window screens draw with: their texts, the clock their spinners and animations
// run on, the shared animation cache, the appearance in force and the opener of their links.
struct MainWindowScreenServices {
    LumoraLocalizable texts;
    std::shared_ptr<Platform::Clock> clock;
    std::shared_ptr<LottieAnimationCache> animationCache;
    AppearanceProviding *appearance = nullptr;
    std::shared_ptr<Platform::URLOpening> opener;

    static MainWindowScreenServices from(QuorvantixDI::SimpleResolvable &container);

    // Paints `role` of `widget` with `token` in the appearance in force, now and after every
    // change of appearance; a text role keeps the palette's disabled colour.
    void follow(QWidget *widget, QPalette::ColorRole role, ColorToken token) const;
    void follow(QWidget *widget, QPalette::ColorRole role, DynamicColor color) const;
};

} // namespace Lumora
