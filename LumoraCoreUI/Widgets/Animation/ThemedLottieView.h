#pragma once

#include "LumoraCoreUI/Widgets/Animation/LottieLoopMode.h"
#include "LumoraResources/Assets/Appearance.h"
#include "LumoraResources/Assets/ThemedAnimation.h"
#include "Platform/Async/Clock.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Lumora {

class AppearanceProviding;
class LottieAnimationCache;
class LottieAnimationView;

// Plays a light and dark pair in the appearance in force. The player inside is identified by
// the appearance and the pair: when either changes, the old player is dropped and a new one
// loads the matching artwork and plays it with the loop mode. An artwork that cannot be loaded
// leaves the player empty, and nothing is drawn.
class ThemedLottieView : public QWidget {
    Q_OBJECT

public:
    ThemedLottieView(ThemedAnimation animation, LottieLoopMode loopMode, AppearanceProviding *appearance,
                     std::shared_ptr<Platform::Clock> clock, std::shared_ptr<LottieAnimationCache> cache,
                     QWidget *parent);

    const ThemedAnimation &animation() const { return m_animation; }
    void setAnimation(ThemedAnimation animation);
    LottieLoopMode loopMode() const { return m_loopMode; }

    // "<appearance hash>_<pair hash>": the player is kept while this stays the same.
    QString identity() const;
    LottieAnimationView *player() const { return m_player; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Appearance scheme() const;
    void rebuildIfNeeded();

    ThemedAnimation m_animation;
    LottieLoopMode m_loopMode;
    QPointer<AppearanceProviding> m_appearance;
    std::shared_ptr<Platform::Clock> m_clock;
    std::shared_ptr<LottieAnimationCache> m_cache;
    QString m_playerIdentity;
    LottieAnimationView *m_player = nullptr;
};

} // namespace Lumora
