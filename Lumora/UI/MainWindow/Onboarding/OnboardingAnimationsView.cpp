/*
 * Fills its background and plays one looping animation in its middle, chosen by the kind of the
 * coordinator's current step. Each step received goes through animationOf to play, which numbers
 * the request and starts a detached load. Looping and playback begin after that load, provided the
 * view still exists and no later request has taken a higher number.
 */
#include "Lumora/UI/MainWindow/Onboarding/OnboardingAnimationsView.h"

#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedAnimationView.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "Platform/Async/Spawn.h"

#include <QPainter>
#include <QVBoxLayout>

namespace Lumora {

OnboardingAnimationsView::OnboardingAnimationsView(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                                   const MainWindowScreenServices &services, QWidget *parent)
    : QWidget(parent), m_flowCoordinator(std::move(flowCoordinator)), m_appearance(services.appearance),
      m_animationView(new ThemedAnimationView(services.clock, services.animationCache, services.appearance, this))
{
    setObjectName(QStringLiteral("OnboardingAnimationsView"));
    m_animationView->setObjectName(QStringLiteral("animationView"));
    // Pinned to both sides, centred vertically, at its own height.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(m_animationView);
    layout->addStretch(1);
    if (m_appearance)
        connect(m_appearance, &AppearanceProviding::appearanceChanged, this, qOverload<>(&QWidget::update));

    // Started directly because the subscription below delivers on a later turn. That delivery
    // repeats the current step, so a second load then replaces this one as the latest.
    play(animationOf(m_flowCoordinator->currentStep()));
    // Delivered on a later turn and ended with the view: `this` is never reached after it.
    m_bindStore = m_flowCoordinator->currentStepPublisher().receiveOnMain().sink(
        [this](const OnboardingStep &step) { play(animationOf(step)); });
}

const ThemedAnimation &OnboardingAnimationsView::animationOf(const OnboardingStep &step)
{
    switch (step.kind()) {
    case OnboardingStep::Kind::permissions:
        // A permission other than full disk access falls to the extension's animation, so a new
        // permission with its own artwork needs a branch here.
        return step.permission() == MacOSPermission::fullDiskAccess ? ThemedAnimation::permissionFullDiskAccess()
                                                                    : ThemedAnimation::permissionNimbraExtension();
    case OnboardingStep::Kind::drivesSelection:
    case OnboardingStep::Kind::synchronization:
        return ThemedAnimation::LumoraSynchronizeFiles();
    case OnboardingStep::Kind::login:
    case OnboardingStep::Kind::appReady:
        break;
    }
    return ThemedAnimation::LumoraLoader();
}

void OnboardingAnimationsView::play(const ThemedAnimation &animation)
{
    // The number is taken before the load starts. If load 1 ends after load 2 was requested, it
    // compares 1 with 2 and stops.
    Platform::runDetached(load(QPointer(this), animation, ++m_latestLoad),
                          QStringLiteral("OnboardingAnimationsView.play"));
}

// Static, with a weak pointer and its own copy of the animation, because the coroutine can outlive
// both the view and the reference passed to play.
QCoro::Task<> OnboardingAnimationsView::load(QPointer<OnboardingAnimationsView> self, ThemedAnimation animation,
                                             quint64 load)
{
    if (!self)
        co_return;
    try {
        co_await self->m_animationView->loadAnimation(std::move(animation));
    } catch (...) {
        // A missing artwork leaves the column as it was; nothing to tell the user.
        co_return;
    }
    // Checked again because the wait may have outlasted the view; the pointer must be tested
    // before m_latestLoad is read through it.
    if (!self || load != self->m_latestLoad)
        co_return;
    self->m_animationView->setLoopMode(LottieLoopMode::loop);
    self->m_animationView->play();
}

void OnboardingAnimationsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Resolved at paint time, so the repaint requested on an appearance change picks up the new
    // colour. Without an appearance provider the light one is used.
    painter.fillRect(
        rect(),
        asColor(ColorToken::surfaceSecondary).resolved(m_appearance ? m_appearance->appearance() : Appearance::light));
}

} // namespace Lumora
