#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Async/VirtualClock.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// A screen that keeps its loading flag as a member and hands it out bound to itself.
class LoadingHost final : public QWidget {
public:
    explicit LoadingHost(std::shared_ptr<int> writes) : m_writes(std::move(writes)) {}

    Binding<bool> isLoading()
    {
        return Binding<bool>(
            this, [this] { return m_isLoading; },
            [this](const bool &value) {
                m_isLoading = value;
                ++*m_writes;
            });
    }

private:
    bool m_isLoading = false;
    std::shared_ptr<int> m_writes;
};

} // namespace

TEST(BindingTest, ABindingOfAnOwnerThatIsGoneReadsTheDefaultAndWritesNothing)
{
    auto writes = std::make_shared<int>(0);
    auto host = std::make_unique<LoadingHost>(writes);
    const Binding<bool> binding = host->isLoading();
    binding.set(true);
    EXPECT_TRUE(binding.get());
    EXPECT_EQ(*writes, 1);

    host.reset();
    binding.set(false);
    EXPECT_EQ(*writes, 1);
    EXPECT_FALSE(binding.get());
}

TEST(BindingTest, ALoadingButtonOutlivedByItsActionNeverWritesIntoItsGoneHost)
{
    auto writes = std::make_shared<int>(0);
    auto host = std::make_unique<LoadingHost>(writes);
    const Platform::OneShot<> release;
    new LoadingButton(
        host->isLoading(), [release]() -> QCoro::Task<> { co_await release; }, QStringLiteral("Continue"),
        std::make_shared<Platform::VirtualClock>(), host.get());
    host->findChild<LoadingButton *>()->click();
    Platform::VirtualClock::drainEvents();
    ASSERT_EQ(*writes, 1);

    // The host and its button go while the action still runs; the end of the action finds nobody.
    host.reset();
    release.resolve();
    Platform::VirtualClock::drainEvents();
    EXPECT_EQ(*writes, 1);
}
