#include "LumoraCoreUI/Widgets/Animation/ThemedAnimationView.h"

#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Assets/LumoraResourcesBundle.h"
#include "Platform/Async/Spawn.h"

namespace Lumora {

ThemedAnimationView::ThemedAnimationView(std::shared_ptr<Platform::Clock> clock,
                                         std::shared_ptr<LottieAnimationCache> cache, AppearanceProviding *appearance,
                                         QWidget *parent)
    : LottieAnimationView(std::move(clock), parent), m_cache(std::move(cache)), m_appearance(appearance)
{
    if (appearance)
        connect(appearance, &AppearanceProviding::appearanceChanged, this, &ThemedAnimationView::appearanceDidChange);
}

QCoro::Task<> ThemedAnimationView::loadAnimation(ThemedAnimation themedAnimation)
{
    m_themedAnimation = themedAnimation;
    const quint64 load = ++m_loadSequence;
    std::optional<Appearance> appearance;
    if (m_appearance)
        appearance = m_appearance->appearance();
    const QString name = themedAnimation.animation(appearance);
    QPointer<ThemedAnimationView> self(this);
    auto file = co_await loadedFromBundle(name, LumoraResourcesBundle::bundle(), *m_cache);
    // A load overtaken by a newer one leaves the newer artwork in place.
    if (self && load == m_loadSequence)
        setAnimation(std::move(file));
}

void ThemedAnimationView::appearanceDidChange()
{
    if (!m_themedAnimation)
        return;
    // Each change starts its own reload; none is cancelled or merged with another.
    Platform::spawnNextTurn([view = QPointer<ThemedAnimationView>(this)] { return reloadForAppearance(view); },
                            QStringLiteral("themed animation reload"));
}

QCoro::Task<> ThemedAnimationView::reloadForAppearance(QPointer<ThemedAnimationView> view)
{
    if (!view || !view->m_themedAnimation)
        co_return;
    const LottieLoopMode loopMode = view->loopMode();
    try {
        co_await view->loadAnimation(*view->m_themedAnimation);
    } catch (...) {
        // The artwork for the new appearance is missing or unreadable: keep the old one.
        co_return;
    }
    if (!view)
        co_return;
    view->setLoopMode(loopMode);
    view->play();
}

} // namespace Lumora
