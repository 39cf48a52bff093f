/*
 * Loads animations from bundle folders through a LottieAnimationCache and checks errors, sharing
 * and drawing. ScratchBundle writes small files into a temporary folder for the cases that the
 * real resources cannot provide, and settled() waits for the asynchronous loads. Each cache test
 * makes its own cache, so the counts start from zero.
 */
#include "LumoraCoreUI/Utils/Animation/AnimationLoadError.h"
#include "LumoraCoreUI/Utils/Animation/LottieAnimation.h"
#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"
#include "LumoraResources/Assets/LumoraResourcesBundle.h"
#include "support/SmallLottie.h"

#include "support/SettledTask.h"
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// A bundle folder holding the given animation files.
class ScratchBundle {
public:
    // Returns void because ASSERT_TRUE needs that. A file that cannot be opened is recorded as a
    // failure but ends only this function, not the test that called it.
    void add(const QString &name, const QByteArray &contents)
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("Animations"));
        QFile file(m_folder.filePath(QStringLiteral("Animations/") + name + QStringLiteral(".json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // Hands over only the path. The folder is deleted with the ScratchBundle, which must therefore
    // outlive every load from this bundle.
    ResourceBundle bundle() const { return ResourceBundle(m_folder.path()); }

private:
    QTemporaryDir m_folder;
};

// Turns the expected exception into a value to inspect. If the load succeeds, a failure is
// recorded and a dummy error returned so that the caller can go on; exceptions of other types pass
// through.
AnimationLoadError loadFailure(const QString &name, const ResourceBundle &bundle, LottieAnimationCache &cache)
{
    try {
        settled(loadedFromBundle(name, bundle, cache));
    } catch (const AnimationLoadError &error) {
        return error;
    }
    ADD_FAILURE() << "no error for " << name.toStdString();
    return AnimationLoadError::unreadable(QString());
}

} // namespace

TEST(LottieAnimationCacheTest, AFileMissingFromTheBundleThrowsAssetNotFoundNamingIt)
{
    LottieAnimationCache cache;

    const auto error = loadFailure(QStringLiteral("no-such-animation"), LumoraResourcesBundle::bundle(), cache);

    EXPECT_EQ(error.kind(), AnimationLoadError::Kind::assetNotFound);
    EXPECT_EQ(error.name(), QStringLiteral("no-such-animation"));
    // A failed load must leave no entry behind.
    EXPECT_EQ(cache.count(), 0u);
}

TEST(LottieAnimationCacheTest, AFileThePlayerCannotReadThrowsUnreadable)
{
    ScratchBundle scratch;
    scratch.add(QStringLiteral("broken"), QByteArrayLiteral("{\"not\": \"an animation\"}"));
    // The other file is valid JSON that describes no animation; this one is real animation data
    // cut off after 40 bytes.
    scratch.add(QStringLiteral("truncated"), smallLottieJson().left(40));
    LottieAnimationCache cache;

    for (const auto *name : {"broken", "truncated"}) {
        SCOPED_TRACE(name);
        const auto error = loadFailure(QString::fromLatin1(name), scratch.bundle(), cache);
        EXPECT_EQ(error.kind(), AnimationLoadError::Kind::unreadable);
        EXPECT_EQ(error.name(), QString::fromLatin1(name));
    }
    EXPECT_EQ(cache.count(), 0u);
}

TEST(LottieAnimationCacheTest, OneFileIsDecodedOnceAndShared)
{
    ScratchBundle scratch;
    scratch.add(QStringLiteral("small"), smallLottieJson());
    const ResourceBundle bundle = scratch.bundle();
    LottieAnimationCache cache;

    const auto first = settled(loadedFromBundle(QStringLiteral("small"), bundle, cache));
    const auto second = settled(loadedFromBundle(QStringLiteral("small"), bundle, cache));

    ASSERT_NE(first, nullptr);
    // Equal pointers mean one shared object, not two equal decodings.
    EXPECT_EQ(first, second);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(first->name(), QStringLiteral("small"));
    EXPECT_EQ(first->totalFrames(), 10u);
    EXPECT_DOUBLE_EQ(first->frameRate(), 10.0);
    EXPECT_EQ(first->size(), QSize(10, 10));
}

TEST(LottieAnimationCacheTest, TheSameNameInAnotherBundleIsAnotherFile)
{
    ScratchBundle scratch;
    scratch.add(QStringLiteral("lumora-loader-light"), smallLottieJson());
    LottieAnimationCache cache;

    // The name exists in both bundles, so a cache keyed by name alone would return the first
    // animation twice and count 1.
    const auto resources =
        animationFromBundle(QStringLiteral("lumora-loader-light"), LumoraResourcesBundle::bundle(), cache);
    const auto scratchCopy = animationFromBundle(QStringLiteral("lumora-loader-light"), scratch.bundle(), cache);

    EXPECT_NE(resources, scratchCopy);
    EXPECT_EQ(cache.count(), 2u);
}

TEST(LottieAnimationTest, AFrameIsDrawnAspectFitInThePixelSizeAsked)
{
    const auto animation = LottieAnimation::fromData(smallLottieJson(), QStringLiteral("small"));
    ASSERT_NE(animation, nullptr);

    // The 10 x 10 animation is scaled by the smaller of 40 / 10 and 20 / 10, so by 2. It covers
    // columns 10 to 29, which is why columns 2 and 37 are checked for transparency.
    const QImage wide = animation->render(0, QSize(40, 20));

    ASSERT_EQ(wide.size(), QSize(40, 20));
    // The square fills the middle 20 × 20 and leaves the sides transparent.
    EXPECT_EQ(wide.pixelColor(20, 10), QColor(Qt::red));
    EXPECT_EQ(wide.pixelColor(2, 10).alpha(), 0);
    EXPECT_EQ(wide.pixelColor(37, 10).alpha(), 0);
    // A default QSize is invalid, and asking for it gives a null image.
    EXPECT_TRUE(animation->render(0, QSize()).isNull());
}

TEST(LottieAnimationTest, DrawingFramesStartsAtMostOneWorkerThread)
{
    // The player makes its workers when it draws its first frame, so this runs in a new process.
    const auto threads = [] {
        // On Linux this folder has one entry for each thread of the process.
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    // The verdict travels as the exit code: 0 for success, otherwise 10 plus the number of threads
    // started, so 13 means three threads and 10 that the animation did not load. Every tenth frame
    // is drawn to keep the run short. _Exit ends the child at once, without running destructors or
    // exit handlers.
    EXPECT_EXIT(
        {
            const auto before = threads();
            LottieAnimationCache cache;
            const auto animation =
                animationFromBundle(QStringLiteral("cloud-sync-dark"), LumoraResourcesBundle::bundle(), cache);
            for (std::size_t frame = 0; animation && frame < animation->totalFrames(); frame += 10)
                animation->render(frame, QSize(96, 64));
            const auto started = threads() - before;
            std::_Exit(animation && started <= 1 ? 0 : 10 + int(started));
        },
        ::testing::ExitedWithCode(0), "");
}
