#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

#include <memory>

namespace Lumora {

class LottieAnimation;
class ResourceBundle;

// The decoded animation files of the process, by the file they came from, so every view of one
// animation shares one decoded copy. The resources hold a small fixed set, so nothing is ever
// evicted. GUI thread only.
class LottieAnimationCache {
public:
    std::shared_ptr<const LottieAnimation> value(const QString &key) const;
    void setValue(const QString &key, std::shared_ptr<const LottieAnimation> animation);
    std::size_t count() const { return std::size_t(m_entries.size()); }

private:
    QHash<QString, std::shared_ptr<const LottieAnimation>> m_entries;
};

// The animation file `name` of `bundle`, decoded once and then taken from `cache`. Throws
// AnimationLoadError: assetNotFound(name) when the bundle has no such file, unreadable(name)
// when the player cannot read it.
std::shared_ptr<const LottieAnimation> animationFromBundle(const QString &name, const ResourceBundle &bundle,
                                                           LottieAnimationCache &cache);

// The same as a task, for callers that await their animation like any other load.
QCoro::Task<std::shared_ptr<const LottieAnimation>> loadedFromBundle(QString name, const ResourceBundle &bundle,
                                                                     LottieAnimationCache &cache);

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::LottieAnimationCache, "LottieAnimationCache");
