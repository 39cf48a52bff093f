#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"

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
    QPointer<AppearanceProviding> provider(appearance);
    // A text colour leaves the disabled text to the palette, so that a disabled widget looks it.
    const bool isText = role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
    auto apply = [widget, role, token, provider, isText] {
        QPalette palette = widget->palette();
        const QColor colour = asColor(token).resolved(provider ? provider->appearance() : Appearance::light);
        if (isText) {
            palette.setColor(QPalette::Active, role, colour);
            palette.setColor(QPalette::Inactive, role, colour);
        } else {
            palette.setColor(role, colour);
        }
        widget->setPalette(palette);
    };
    apply();
    if (provider)
        QObject::connect(provider, &AppearanceProviding::appearanceChanged, widget, apply);
}

} // namespace Lumora
