/*
 * Decodes each animation file once and hands out the shared copy. animationFromBundle() asks the
 * cache first, then reads, decodes and stores. loadedFromBundle() runs the same call inside a
 * coroutine, so a load error reaches whoever awaits the task.
 */
#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"

#include "LumoraCoreUI/Utils/Animation/AnimationLoadError.h"
#include "LumoraCoreUI/Utils/Animation/LottieAnimation.h"
#include "LumoraResources/Assets/ResourceBundle.h"

namespace Lumora {

std::shared_ptr<const LottieAnimation> LottieAnimationCache::value(const QString &key) const
{
    return m_entries.value(key);
}

void LottieAnimationCache::setValue(const QString &key, std::shared_ptr<const LottieAnimation> animation)
{
    m_entries.insert(key, std::move(animation));
}

std::shared_ptr<const LottieAnimation> animationFromBundle(const QString &name, const ResourceBundle &bundle,
                                                           LottieAnimationCache &cache)
{
    // The key is the path, not the name, so equal names in bundles with different paths get
    // separate entries.
    const QString key = bundle.animationPath(name);
    if (auto cached = cache.value(key))
        return cached;
    const auto data = bundle.animationData(name);
    if (!data)
        throw AnimationLoadError::assetNotFound(name);
    std::shared_ptr<const LottieAnimation> animation = LottieAnimation::fromData(*data, name);
    if (!animation)
        throw AnimationLoadError::unreadable(name);
    // Both failures throw before this point, so a failed load leaves no entry and the next call
    // tries again.
    cache.setValue(key, animation);
    return animation;
}

QCoro::Task<std::shared_ptr<const LottieAnimation>> loadedFromBundle(QString name, const ResourceBundle &bundle,
                                                                     LottieAnimationCache &cache)
{
    // The files are compiled into the resources: reading them is quick enough for the GUI thread.
    co_return animationFromBundle(name, bundle, cache);
}

} // namespace Lumora
