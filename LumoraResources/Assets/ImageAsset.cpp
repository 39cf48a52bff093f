/*
 * Turns an asset name into a shared icon: image() goes through loadImage, which tests existence
 * first, while swiftUIImage() goes straight to the path.
 */
#include "LumoraResources/Assets/ImageAsset.h"

#include "LumoraResources/Assets/AssetFailure.h"
#include "LumoraResources/Assets/LumoraResourcesBundle.h"
#include "LumoraResources/Assets/SharedIcon.h"

namespace Lumora {

QIcon ImageAsset::image() const
{
    auto found = loadImage(*this);
    if (!found)
        stopForMissingAsset(kMissingImageAssetMessage, m_name);
    // Dereferencing is valid because a missing image has already stopped the process above.
    return *found;
}

QIcon ImageAsset::swiftUIImage() const
{
    return sharedIcon(LumoraResourcesBundle::bundle().imagePath(m_name));
}

std::optional<QIcon> loadImage(const ImageAsset &asset)
{
    const ResourceBundle &bundle = LumoraResourcesBundle::bundle();
    if (!bundle.containsImage(asset.name()))
        return std::nullopt;
    return sharedIcon(bundle.imagePath(asset.name()));
}

} // namespace Lumora
