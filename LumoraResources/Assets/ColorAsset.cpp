/*
 * Looks a named colour up in the resources bundle and keeps the result in the asset. The two
 * accessors fill separate caches, so reading one leaves the other unresolved.
 */
#include "LumoraResources/Assets/ColorAsset.h"

#include "LumoraResources/Assets/AssetFailure.h"
#include "LumoraResources/Assets/LumoraResourcesBundle.h"

namespace Lumora {

const DynamicColor &ColorAsset::color() const
{
    // Concurrent first readers wait here until one lookup has filled the cache.
    std::call_once(m_colorOnce, [this] {
        auto found = loadColor(*this);
        if (!found)
            stopForMissingAsset(kMissingColorAssetMessage, m_name);
        m_color = *found;
    });
    return m_color;
}

const DynamicColor &ColorAsset::swiftUIColor() const
{
    std::call_once(m_swiftUIColorOnce, [this] { m_swiftUIColor = uncheckedColor(*this); });
    return m_swiftUIColor;
}

std::optional<DynamicColor> loadColor(const ColorAsset &asset)
{
    return LumoraResourcesBundle::bundle().color(asset.name());
}

DynamicColor uncheckedColor(const ColorAsset &asset)
{
    return loadColor(asset).value_or(DynamicColor{});
}

} // namespace Lumora
