#include "support/OnboardingFakes.h"

namespace LumoraTest {

OnboardingFakes::OnboardingFakes()
{
    using QuorvantixDI::Factory;
    settings.registerIn(container);
    fakes.registerIn(container, settings.settings);
    container.store(Factory::of<Lumora::MainWindowRouter>([r = router](const auto &, auto &) { return r; }));
    container.store(Factory::of<Lumora::SyncCreator>([c = syncCreator](const auto &, auto &) { return c; }));
    container.store(Factory::of<Platform::Clock>([c = clock](const auto &, auto &) { return c; }));
    storeScriptedEngine(container, engine);
}

OnboardingFakes::~OnboardingFakes()
{
    // A question the test left open ends now, while what it reaches is still there.
    permissions->releaseAll();
}

std::shared_ptr<Lumora::OnboardingFlowCoordinator>
OnboardingFakes::makeCoordinator(std::optional<QList<Lumora::OnboardingStep>> steps,
                                 std::optional<Lumora::OnboardingStep> initialStep,
                                 Lumora::OnboardingFlowCoordinator::Finish onFinish)
{
    return std::make_shared<Lumora::OnboardingFlowCoordinator>(std::nullopt, std::move(steps), std::move(initialStep),
                                                               std::move(onFinish), container);
}

} // namespace LumoraTest
