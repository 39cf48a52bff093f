/*
 * Wraps a replaceable animation player that always fills the widget. Construction, a new pair and
 * an appearance change all go through rebuildIfNeeded(), which compares identity() with the one
 * the player was built for and returns early when they match. Size hints come from the current
 * player, so a rebuild also tells the layout to ask again.
 */
#include "LumoraCoreUI/Widgets/Animation/ThemedLottieView.h"

#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"
#include "LumoraCoreUI/Widgets/Animation/LottieAnimationView.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Assets/LumoraResourcesBundle.h"

namespace Lumora {

ThemedLottieView::ThemedLottieView(ThemedAnimation animation, LottieLoopMode loopMode, AppearanceProviding *appearance,
                                   std::shared_ptr<Platform::Clock> clock, std::shared_ptr<LottieAnimationCache> cache,
                                   QWidget *parent)
    : QWidget(parent), m_animation(std::move(animation)), m_loopMode(loopMode), m_appearance(appearance),
      m_clock(std::move(clock)), m_cache(std::move(cache))
{
    if (appearance)
        connect(appearance, &AppearanceProviding::appearanceChanged, this, &ThemedLottieView::rebuildIfNeeded);
    rebuildIfNeeded();
}

void ThemedLottieView::setAnimation(ThemedAnimation animation)
{
    m_animation = std::move(animation);
    rebuildIfNeeded();
}

Appearance ThemedLottieView::scheme() const
{
    // Light also applies once the appearance object has been destroyed, since the guarded pointer
    // then reads null.
    return m_appearance ? m_appearance->appearance() : Appearance::light;
}

QString ThemedLottieView::identity() const
{
    return QString::number(::qHash(int(scheme()))) + QLatin1Char('_') + QString::number(qHash(m_animation));
}

void ThemedLottieView::rebuildIfNeeded()
{
    const QString next = identity();
    if (m_player && next == m_playerIdentity)
        return;
    // The player is never the sender of what rebuilds it, so it can go at once.
    delete std::exchange(m_player, nullptr);
    // Recorded before loading, so an artwork that fails to load is not tried again until the
    // identity changes.
    m_playerIdentity = next;
    m_player = new LottieAnimationView(m_clock, this);
    m_player->setObjectName(QStringLiteral("LottieAnimationView"));
    m_player->setGeometry(rect());
    m_player->setLoopMode(m_loopMode);
    try {
        m_player->setAnimation(
            animationFromBundle(m_animation.animation(scheme()), LumoraResourcesBundle::bundle(), *m_cache));
        m_player->play();
    } catch (const std::exception &) {
        // A missing or unreadable artwork leaves the player empty; the screen goes on.
    }
    // A child created after its parent is already visible stays hidden until shown. The player's
    // frame timer waits for that too, so play() may come first.
    m_player->show();
    updateGeometry();
}

QSize ThemedLottieView::sizeHint() const
{
    return m_player ? m_player->sizeHint() : QSize(0, 0);
}

void ThemedLottieView::resizeEvent(QResizeEvent *)
{
    if (m_player)
        m_player->setGeometry(rect());
}

} // namespace Lumora
