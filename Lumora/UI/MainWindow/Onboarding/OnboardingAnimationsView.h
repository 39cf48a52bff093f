#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "LumoraResources/Assets/ThemedAnimation.h"
#include "Platform/Reactive/Cancellable.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Lumora {

class OnboardingFlowCoordinator;
class OnboardingStep;
class ThemedAnimationView;

// The column beside the onboarding steps: the looping animation of the coordinator's current
// step, on the secondary surface. A load that ends after a newer step's load began is ignored,
// so the animation shown is always the latest step's.
class OnboardingAnimationsView final : public QWidget {
    Q_OBJECT

public:
    OnboardingAnimationsView(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                             const MainWindowScreenServices &services, QWidget *parent);

    static const ThemedAnimation &animationOf(const OnboardingStep &step);

    ThemedAnimationView *animationView() const { return m_animationView; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void play(const ThemedAnimation &animation);
    static QCoro::Task<> load(QPointer<OnboardingAnimationsView> self, ThemedAnimation animation, quint64 load);

    std::shared_ptr<OnboardingFlowCoordinator> m_flowCoordinator;
    AppearanceProviding *m_appearance;
    ThemedAnimationView *m_animationView;
    quint64 m_latestLoad = 0;
    Platform::Cancellable m_bindStore;
};

} // namespace Lumora
