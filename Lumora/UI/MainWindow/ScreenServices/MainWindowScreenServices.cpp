/*
 * Collects the services the full-window screens share and ties widget palette roles to theme
 * colours. A token is first turned into a dynamic colour; the second follow() then resolves it,
 * writes it into the widget's palette, and does so again after each change of appearance.
 */
#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QPointer>
#include <QWidget>

namespace Lumora {

MainWindowScreenServices MainWindowScreenServices::from(QuorvantixDI::SimpleResolvable &container)
{
    return {LumoraLocalizable(*container.resolve<LocalizedTextLookup>()), container.resolve<Platform::Clock>(),
            container.resolve<LottieAnimationCache>(), container.resolve<AppearanceProviding>().get(),
            container.resolve<Platform::URLOpening>()};
}

void MainWindowScreenServices::follow(QWidget *widget, QPalette::ColorRole role, ColorToken token) const
{
    follow(widget, role, asColor(token));
}

void MainWindowScreenServices::follow(QWidget *widget, QPalette::ColorRole role, DynamicColor color) const
{
    // Turns null once the provider is destroyed; without a provider the colour is resolved for the
    // light appearance.
    QPointer<AppearanceProviding> provider(appearance);
    auto apply = [widget, role, color, provider] {
        QPalette palette = widget->palette();
        setRoleColor(palette, role, color.resolved(provider ? provider->appearance() : Appearance::light));
        widget->setPalette(palette);
    };
    apply();
    // The widget is the connection's context, so Qt drops the connection with it and the captured
    // raw pointer is not used afterwards.
    if (provider)
        QObject::connect(provider, &AppearanceProviding::appearanceChanged, widget, apply);
}

} // namespace Lumora
