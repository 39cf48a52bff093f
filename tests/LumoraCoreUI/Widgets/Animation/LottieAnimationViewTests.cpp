/*
 * Checks how the animation view turns elapsed time into frames and how drawn frames are cached. A
 * virtual clock drives the views, so time moves only when a test advances it and frame numbers are
 * exact. A view advances only after play() and while it is visible, which is why the timing tests
 * show it first. Images are requested through currentImage(), which draws through a shared cache
 * whose drawing counter shows hits and misses. The last test compares rendered pixels of bundled
 * animations with stored digests.
 */
#include "LumoraCoreUI/Utils/Animation/LottieAnimation.h"
#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"
#include "LumoraCoreUI/Utils/Animation/LottieFrameCache.h"
#include "LumoraCoreUI/Widgets/Animation/LottieAnimationView.h"
#include "LumoraResources/Assets/LumoraResourcesBundle.h"
#include "Platform/Async/VirtualClock.h"
#include "support/SmallLottie.h"

#include <QCryptographicHash>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Lumora;
using namespace std::chrono_literals;

namespace {

// Holds the clock that the views are built on and a tiny red animation of 10 x 10 points whose
// round lasts one second.
class LottieAnimationViewTest : public ::testing::Test {
protected:
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::shared_ptr<const LottieAnimation> small =
        LottieAnimation::fromData(smallLottieJson(), QStringLiteral("small"));
};

struct LoopCase {
    const char *name;
    LottieLoopMode mode;
    // Clock time advanced in a single jump after play(), so the view has to work out its frame
    // from elapsed time and not from the number of timer ticks.
    Platform::Duration played;
    double frame;
    bool playing;
    // How often animationFinished must have been emitted by then; only a run that ends by itself
    // emits it.
    int finished;
};

} // namespace

// Looping wraps after ten steps: 1200 ms is 12 steps, and 12 - 10 = 2. Reversing turns round on
// frame 9 without showing it twice, so a full cycle is 18 steps: after 12 steps it is 9 up and 3
// back, frame 6, and after 20 steps it is 20 - 18 = 2. Playing once stays on frame 9.
TEST_F(LottieAnimationViewTest, LoopModesDecideWhereTheAnimationGoesAfterItsLastFrame)
{
    // Ten frames at 100 ms: frame 9 is the last.
    const LoopCase cases[] = {
        {"once, midway", LottieLoopMode::playOnce, 500ms, 5, true, 0},
        {"once, past the end", LottieLoopMode::playOnce, 1500ms, 9, false, 1},
        {"loop, second round", LottieLoopMode::loop, 1200ms, 2, true, 0},
        {"loop, on the last frame", LottieLoopMode::loop, 900ms, 9, true, 0},
        {"reverse, on the way back", LottieLoopMode::autoReverse, 1200ms, 6, true, 0},
        {"reverse, forwards again", LottieLoopMode::autoReverse, 2000ms, 2, true, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        LottieAnimationView view(clock, nullptr);
        view.resize(20, 20);
        view.show();
        view.setAnimation(small);
        view.setLoopMode(testCase.mode);
        // The spy is attached before play(), so no signal of the run can be missed.
        QSignalSpy finished(&view, &LottieAnimationView::animationFinished);

        view.play();
        clock->advance(testCase.played);

        EXPECT_DOUBLE_EQ(view.currentFrame(), testCase.frame);
        EXPECT_EQ(view.isAnimationPlaying(), testCase.playing);
        EXPECT_EQ(finished.count(), testCase.finished);
    }
}

TEST_F(LottieAnimationViewTest, TheFrameTimerRunsOnlyWhileTheViewIsVisible)
{
    QWidget window;
    auto *view = new LottieAnimationView(clock, &window);
    view->setAnimation(small);
    view->setLoopMode(LottieLoopMode::loop);

    view->play();
    // Playing is a state of its own, separate from the timer. Before the window is shown, play()
    // is remembered, but no timer is pending and the frame stays at 0 however far the clock moves.
    clock->advance(1000ms);
    EXPECT_TRUE(view->isAnimationPlaying());
    EXPECT_FALSE(view->isFrameTimerActive());
    // Asks the clock as well as the view, so a timer left registered behind the view's back would
    // be noticed.
    EXPECT_EQ(clock->pendingTimers(), 0u);
    EXPECT_DOUBLE_EQ(view->currentFrame(), 0);

    window.show();
    // Showing the parent window is enough to start the timer; play() is not called a second time.
    EXPECT_TRUE(view->isFrameTimerActive());
    clock->advance(300ms);
    EXPECT_DOUBLE_EQ(view->currentFrame(), 3);

    // Hiding the window hides the view with it; the time spent hidden is not played.
    window.hide();
    EXPECT_FALSE(view->isFrameTimerActive());
    EXPECT_EQ(clock->pendingTimers(), 0u);
    clock->advance(5000ms);
    window.show();
    clock->advance(100ms);
    EXPECT_DOUBLE_EQ(view->currentFrame(), 4);

    // Unlike hiding, pausing happens here with the window still visible, and it too must leave no
    // timer behind.
    view->pause();
    EXPECT_FALSE(view->isFrameTimerActive());
    EXPECT_EQ(clock->pendingTimers(), 0u);
}

TEST_F(LottieAnimationViewTest, ASixtyFrameAnimationStepsThirtyTimesASecondAndKeepsItsPace)
{
    LottieAnimationCache cache;
    LottieAnimationView view(clock, nullptr);
    view.resize(60, 60);
    view.show();
    view.setAnimation(animationFromBundle(QStringLiteral("cloud-sync-light"), LumoraResourcesBundle::bundle(), cache));
    // The expected counts below rest on this rate: 60 frames a second shown in 30 steps means that
    // each step covers two frames.
    ASSERT_DOUBLE_EQ(view.animation()->frameRate(), 60.0);
    view.setLoopMode(LottieLoopMode::loop);

    view.play();
    int steps = 0;
    double shown = view.currentFrame();
    // The clock moves one millisecond at a time so that every change of frame is seen. A single
    // jump of a second would show only the last one.
    for (int millisecond = 0; millisecond < 1000; ++millisecond) {
        clock->advance(1ms);
        if (view.currentFrame() != shown) {
            ++steps;
            shown = view.currentFrame();
        }
    }
    // Every step repaints what lies beneath; the animation still covers a second of its frames.
    EXPECT_EQ(steps, 30);
    // One second covers 60 frames at this rate. The shown frame may trail or lead by up to one
    // step, which is two frames, hence the tolerance.
    EXPECT_NEAR(view.currentFrame(), 60.0, 2.0);
}

TEST_F(LottieAnimationViewTest, ANewAnimationShowsItsFirstFrameAndStops)
{
    LottieAnimationView view(clock, nullptr);
    view.show();
    view.setAnimation(small);
    view.setLoopMode(LottieLoopMode::loop);
    view.play();
    clock->advance(400ms);

    // The very same object is set again and still counts as a new animation: frame and playing
    // state are reset, while the loop mode, a setting of the view, survives.
    view.setAnimation(small);

    EXPECT_DOUBLE_EQ(view.currentFrame(), 0);
    EXPECT_FALSE(view.isAnimationPlaying());
    EXPECT_EQ(view.loopMode(), LottieLoopMode::loop);
}

TEST_F(LottieAnimationViewTest, PlayingOnceAgainAfterTheEndStartsOver)
{
    LottieAnimationView view(clock, nullptr);
    view.show();
    view.setAnimation(small);
    view.play();
    clock->advance(2000ms);
    // Two seconds are twice the length of the animation, so the run has ended. Without this check
    // the second play() might merely be continuing.
    ASSERT_FALSE(view.isAnimationPlaying());

    view.play();
    clock->advance(200ms);

    // 200 ms after the restart is frame 2; resuming from the last frame would have left it at 9.
    EXPECT_DOUBLE_EQ(view.currentFrame(), 2);
}

TEST_F(LottieAnimationViewTest, TheFrameIsDrawnAtTheViewsPixelSize)
{
    LottieAnimationView view(clock, nullptr);
    view.resize(30, 30);
    // Without an animation there is no picture, and callers get a null image, not a blank one.
    EXPECT_TRUE(view.currentImage().isNull());

    view.setAnimation(small);
    const QImage image = view.currentImage();

    // On a screen with ratio 2 the image has 60 x 60 pixels and carries that ratio, so it still
    // covers 30 x 30 points.
    EXPECT_EQ(image.size(), QSize(30, 30) * view.devicePixelRatioF());
    EXPECT_EQ(image.devicePixelRatio(), view.devicePixelRatioF());
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
    // The size hint comes from the animation and ignores the size the view was given.
    EXPECT_EQ(view.sizeHint(), QSize(10, 10));
}

TEST_F(LottieAnimationViewTest, AFrameIsDrawnOnceForEveryRoundAndEveryViewOfItsSize)
{
    // The cache is shared by all views in the process, so it is emptied first: frames kept by
    // earlier tests would otherwise count as hits. Drawings are counted as a difference from a
    // starting value, which works whatever clear() does to the counter.
    LottieFrameCache &frames = LottieFrameCache::shared();
    frames.clear();
    const auto playRound = [this](LottieAnimationView &view) {
        // Reads the image before moving on, so frames 0 to 9 are each requested once. The tenth
        // advance wraps to frame 0, ready for the next round.
        for (int frame = 0; frame < 10; ++frame) {
            EXPECT_FALSE(view.currentImage().isNull());
            clock->advance(100ms);
        }
    };
    QWidget window;
    auto *first = new LottieAnimationView(clock, &window);
    first->resize(20, 20);
    window.show();
    first->setAnimation(small);
    first->setLoopMode(LottieLoopMode::loop);
    first->play();
    const std::uint64_t before = frames.drawings();

    playRound(*first);
    EXPECT_EQ(frames.drawings() - before, 10u);
    playRound(*first);
    EXPECT_EQ(frames.drawings() - before, 10u) << "a second round draws nothing";

    // A screen rebuilding its animation starts from the kept frames; another size draws its own.
    delete first;
    auto *rebuilt = new LottieAnimationView(clock, &window);
    // The same size as the deleted view, which is what lets its frames be reused; they belong to
    // the cache and not to the view.
    rebuilt->resize(20, 20);
    rebuilt->setAnimation(small);
    rebuilt->setLoopMode(LottieLoopMode::loop);
    rebuilt->show();
    rebuilt->play();
    playRound(*rebuilt);
    EXPECT_EQ(frames.drawings() - before, 10u);
    // A new size needs ten new pictures, so the count goes from 10 to 20.
    rebuilt->resize(24, 24);
    playRound(*rebuilt);
    EXPECT_EQ(frames.drawings() - before, 20u);
    // Another animation never takes these frames, even at the same size.
    const std::shared_ptr<const LottieAnimation> other =
        LottieAnimation::fromData(smallLottieJson(), QStringLiteral("small"));
    // Same data and same name, but a separately loaded object: the cache must tell animations
    // apart by more than name or content.
    rebuilt->setAnimation(other);
    // Setting an animation stops playback, so it has to be started again; the loop mode is still
    // in place.
    rebuilt->play();
    playRound(*rebuilt);
    EXPECT_EQ(frames.drawings() - before, 30u);
}

TEST(LottieFrameCacheTest, PastItsBudgetOtherAnimationsMakeRoomAndARoundKeepsTheFramesItHolds)
{
    // Frames of 32 x 32 ARGB (4 KiB each) in a budget of three.
    LottieFrameCache cache(12 * 1024);
    // Stands in for the renderer and is called when a frame is not held, so drawings() counts the
    // misses.
    const auto draw = [] {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return image;
    };
    // A round of four frames does not fit: evicting the oldest would draw every frame every round.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t frame = 0; frame < 4; ++frame)
            cache.frame(1, frame, {32, 32}, 1.0, draw);
    }
    EXPECT_EQ(cache.drawings(), 6u) << "the first three frames once, the fourth every round";

    // The cache is full with frames 0, 1 and 2. This picture belongs to another set, so it may
    // push one out: frame 0, whose last use lies furthest back.
    cache.frame(1, 2, {32, 32}, 2.0, draw);
    EXPECT_EQ(cache.drawings(), 7u) << "the same frame at another pixel ratio is another picture";
    // Frame 1 is still held, so nothing is drawn.
    cache.frame(1, 1, {32, 32}, 1.0, draw);
    EXPECT_EQ(cache.drawings(), 7u);
    // Frame 0 was pushed out and has to be drawn again. The picture at ratio 2.0 gives way to it,
    // not frame 1 or 2 of its own round.
    cache.frame(1, 0, {32, 32}, 1.0, draw);
    EXPECT_EQ(cache.drawings(), 8u) << "the least recently used frame made room for the other one";
    cache.frame(1, 2, {32, 32}, 2.0, draw);
    EXPECT_EQ(cache.drawings(), 9u) << "and the other animation's frame made room again";
    // Frame 0 stayed when the ratio 2.0 picture came back, so this last request is a hit.
    cache.frame(1, 0, {32, 32}, 1.0, draw);
    EXPECT_EQ(cache.drawings(), 9u);
}

namespace {

struct RecordedFrame {
    const char *animation;
    double frame;
    QSize size;
    const char *digest;
};

// The first 16 hex digits of the SHA-256 of the frame's pixels.
QByteArray frameDigest(const QImage &image)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashes row by row, taking only width x 4 bytes, so that padding at the end of a scan line
    // cannot affect the digest. This requires a format with four bytes per pixel.
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(image.constScanLine(y), qsizetype(image.width()) * 4));
    return hash.result().toHex().left(16);
}

} // namespace

TEST_F(LottieAnimationViewTest, TheBundlesAnimationsDrawTheirRecordedFrames)
{
    // Recorded with the player's default pool of one worker per core: the frames must not depend
    // on how many workers draw them.
    const RecordedFrame frames[] = {
        {"lumora-loader-light", 0, {48, 48}, "7d8671fcba7e17e7"},
        {"lumora-loader-light", 45, {48, 48}, "4cac75fbae1f91fd"},
        {"lumora-loader-dark", 89, {48, 48}, "7c97103018a6bfd0"},
        {"cloud-sync-dark", 60, {96, 64}, "a55ac621ab128a70"},
        {"cloud-pause-light", 30, {40, 40}, "493e3423ee5c443d"},
        {"lumora-checkmark-light", 30, {120, 120}, "d5822bb2abe05454"},
        {"offline-dark", 149, {64, 64}, "0fb945033211185f"},
        {"permission-background-activity-light", 75, {200, 150}, "0403045e36e6bbc9"},
    };
    LottieAnimationCache cache;
    for (const auto &recorded : frames) {
        SCOPED_TRACE(std::string(recorded.animation) + " frame " + std::to_string(int(recorded.frame)));
        LottieAnimationView view(clock, nullptr);
        view.resize(recorded.size);
        view.setAnimation(
            animationFromBundle(QString::fromLatin1(recorded.animation), LumoraResourcesBundle::bundle(), cache));
        // The frame is set directly; the view is neither shown nor played, and the clock is not
        // involved.
        view.setCurrentFrame(recorded.frame);

        const QImage image = view.currentImage();

        // The sizes agree only at a device pixel ratio of 1. At another ratio the pixels would
        // differ anyway, so the test stops before comparing digests.
        ASSERT_EQ(image.size(), recorded.size);
        EXPECT_EQ(frameDigest(image), QByteArray(recorded.digest));
    }
}
