/*
 * Keeps one ResourceBundle, rooted at :/LumoraResources, which the asset lookups share by
 * reference.
 */
#include "LumoraResources/Assets/LumoraResourcesBundle.h"

namespace Lumora {

const ResourceBundle &LumoraResourcesBundle::bundle()
{
    static const ResourceBundle instance(QStringLiteral(":/LumoraResources"));
    return instance;
}

} // namespace Lumora
