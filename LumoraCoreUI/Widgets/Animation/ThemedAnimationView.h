#pragma once

#include "LumoraCoreUI/Widgets/Animation/LottieAnimationView.h"
#include "LumoraResources/Assets/ThemedAnimation.h"

#include <QPointer>

#include <optional>

namespace Lumora {

class AppearanceProviding;
class LottieAnimationCache;

// An animation view for a light and dark pair: it loads the artwork of the appearance in force
// and, once given a pair, switches artwork whenever the appearance changes, keeping its loop
// mode and playing on.
class ThemedAnimationView : public LottieAnimationView {
    Q_OBJECT

public:
    ThemedAnimationView(std::shared_ptr<Platform::Clock> clock, std::shared_ptr<LottieAnimationCache> cache,
                        AppearanceProviding *appearance, QWidget *parent);

    // Remembers the pair first, then shows the first frame of its artwork for the appearance in
    // force, unless another load began meanwhile; does not play. Throws AnimationLoadError,
    // leaving the animation shown before.
    QCoro::Task<> loadAnimation(ThemedAnimation themedAnimation);

    const std::optional<ThemedAnimation> &themedAnimation() const { return m_themedAnimation; }

private:
    void appearanceDidChange();
    static QCoro::Task<> reloadForAppearance(QPointer<ThemedAnimationView> view);

    std::shared_ptr<LottieAnimationCache> m_cache;
    QPointer<AppearanceProviding> m_appearance;
    std::optional<ThemedAnimation> m_themedAnimation;
    quint64 m_loadSequence = 0;
};

} // namespace Lumora
