/*
 * Tests the light and dark artwork pairs of the themed animations, from the names they carry to
 * the frames they render. One table of accessors and stems drives most of the checks.
 * everyAnimationFile expands it into file names, which the walkthrough and playback tests load one
 * by one. The name tests compare the accessors with the table directly, using the prefix of the
 * running system.
 */
#include "AnimationPlayback.h"
#include "AssetTestSupport.h"

#include "LumoraResources/Assets/ThemedAnimation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Ties an accessor to the name it should carry, less the light or dark suffix. systemPrefixed
// marks a stem that gets a prefix chosen by system version in front.
struct Constant {
    const ThemedAnimation &(*accessor)();
    const char *stem;
    bool systemPrefixed;
};

// The totals of 9 distinct constants and 22 files further down are written out by hand, so adding
// or removing a row here means changing both.
const Constant constants[] = {
    {&ThemedAnimation::LumoraCheckmark, "lumora-checkmark", false},
    {&ThemedAnimation::cloudPause, "cloud-pause", false},
    {&ThemedAnimation::cloudSync, "cloud-sync", false},
    {&ThemedAnimation::offline, "offline", false},
    {&ThemedAnimation::LumoraLoader, "lumora-loader", false},
    {&ThemedAnimation::LumoraSynchronizeFiles, "lumora-synchronize-files", false},
    {&ThemedAnimation::permissionFullDiskAccess, "permission-full-disk-access", true},
    {&ThemedAnimation::permissionNimbraExtension, "permission-nimbra-extension", true},
    {&ThemedAnimation::backgroundActivity, "permission-background-activity", false},
};

// Every file the bundle must hold: both artworks of every constant, and both system generations
// of the two permission walkthroughs.
QStringList everyAnimationFile()
{
    QStringList names;
    for (const auto &constant : constants) {
        // An unprefixed stem gets a list with one empty prefix, so the inner loop still runs once.
        // Seven such stems give 7 x 2 = 14 names and the two prefixed ones give 2 x 2 x 2 = 8,
        // hence 22.
        const QStringList prefixes = constant.systemPrefixed ? QStringList{"macos26-", "older-"} : QStringList{""};
        for (const auto &prefix : prefixes)
            for (const char *side : {"-light", "-dark"})
                names << prefix + QLatin1String(constant.stem) + QLatin1String(side);
    }
    return names;
}

// Every name given to a layer or a shape group of a Lottie document, however deep.
void collectNames(const QJsonValue &value, QStringList &names)
{
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectNames(item, names);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    if (object.value(QStringLiteral("nm")).isString())
        names << object.value(QStringLiteral("nm")).toString();
    // A key the object lacks yields an undefined value, which is neither array nor object, so the
    // recursion ends there without a check here.
    for (const QString &key : {QStringLiteral("layers"), QStringLiteral("shapes"), QStringLiteral("it")})
        collectNames(object.value(key), names);
}

QOperatingSystemVersion mac(int major, int minor, int micro = 0)
{
    return QOperatingSystemVersion(QOperatingSystemVersion::MacOS, major, minor, micro);
}

} // namespace

TEST(ThemedAnimationTest, ConstantsPairTheirLightAndDarkNames)
{
    // Taken from the machine that runs the test, so the expected names follow the system instead
    // of assuming one.
    const QString prefix = ThemedAnimation::permissionPrefix(QOperatingSystemVersion::current());
    for (const auto &constant : constants) {
        SCOPED_TRACE(constant.stem);
        const QString stem = (constant.systemPrefixed ? prefix : QString()) + QLatin1String(constant.stem);
        EXPECT_EQ(constant.accessor().light(), stem + "-light");
        EXPECT_EQ(constant.accessor().dark(), stem + "-dark");
        // Both calls must return a reference to the same object, not to equal copies.
        EXPECT_EQ(&constant.accessor(), &constant.accessor());
    }
}

TEST(ThemedAnimationTest, TheAppearancePicksTheArtwork)
{
    const ThemedAnimation &animation = ThemedAnimation::cloudSync();
    // Without a known appearance the light artwork is used.
    EXPECT_EQ(animation.animation(std::nullopt), "cloud-sync-light");
    EXPECT_EQ(animation.animation(Appearance::light), "cloud-sync-light");
    EXPECT_EQ(animation.animation(Appearance::dark), "cloud-sync-dark");
}

TEST(ThemedAnimationTest, ThePermissionPrefixFollowsTheSystemVersion)
{
    struct Case {
        QOperatingSystemVersion system;
        const char *prefix;
    };
    // Both the system and the major version count: macOS from 26 on takes the newer prefix, while
    // Windows 30 is the higher number and still takes the older one.
    const Case cases[] = {
        {mac(26, 0, 0), "macos26-"},
        {mac(26, 0, 1), "macos26-"},
        {mac(27, 2), "macos26-"},
        {mac(15, 7, 3), "older-"},
        {mac(12, 4), "older-"},
        {QOperatingSystemVersion(QOperatingSystemVersion::Unknown, 26, 0, 0), "older-"},
        {QOperatingSystemVersion(QOperatingSystemVersion::Windows, 30), "older-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ThemedAnimation::permissionPrefix(c.system), c.prefix) << c.system.name().toStdString();
}

TEST(ThemedAnimationTest, OnLinuxThePermissionWalkthroughsTakeTheOlderArtwork)
{
    // The prefix is written out here rather than computed, so these two checks hold only where
    // permissionPrefix gives the older one.
    EXPECT_EQ(ThemedAnimation::permissionNimbraExtension().light(), "older-permission-nimbra-extension-light");
    EXPECT_EQ(ThemedAnimation::permissionFullDiskAccess().dark(), "older-permission-full-disk-access-dark");
}

// The walkthroughs show a settings window as any desktop would: without the window controls
// another system draws in its corner.
TEST(ThemedAnimationTest, TheWalkthroughWindowsDrawNoOtherSystemsWindowControls)
{
    for (const QString &name : everyAnimationFile()) {
        // The background activity stem also starts with permission, so its two files pass this
        // filter along with the eight prefixed ones.
        if (!name.contains(QLatin1String("permission")))
            continue;
        SCOPED_TRACE(name.toStdString());
        const auto data = LumoraResourcesBundle::bundle().animationData(name);
        ASSERT_TRUE(data);
        QStringList names;
        collectNames(QJsonDocument::fromJson(*data).object(), names);
        // Finding the window shows that the search reached the drawing. Without this, an empty
        // list of names would also satisfy the check for absent controls.
        EXPECT_TRUE(names.contains(QStringLiteral("window")));
        EXPECT_FALSE(names.contains(QStringLiteral("controls")));
    }
}

TEST(ThemedAnimationTest, EqualityAndHashingCoverBothNames)
{
    const ThemedAnimation pair("a-light", "a-dark");
    EXPECT_EQ(pair, ThemedAnimation("a-light", "a-dark"));
    EXPECT_NE(pair, ThemedAnimation("a-light", "b-dark"));
    EXPECT_NE(pair, ThemedAnimation("b-light", "a-dark"));
    // Equal values must hash alike under the same seed, or a QSet could hold the same pair twice.
    EXPECT_EQ(qHash(pair, 7), qHash(ThemedAnimation("a-light", "a-dark"), 7));

    QSet<ThemedAnimation> distinct;
    for (const auto &constant : constants)
        distinct.insert(constant.accessor());
    EXPECT_EQ(distinct.size(), 9);
}

TEST(ThemedAnimationTest, EveryArtworkPlaysAndMoves)
{
    const QStringList names = everyAnimationFile();
    ASSERT_EQ(names.size(), 22);
    for (const auto &name : names) {
        SCOPED_TRACE(name.toStdString());
        auto animation = AnimationPlayback::load(name);
        ASSERT_NE(animation, nullptr);
        // At 60 frames per second, more than 30 frames means over half a second of playback.
        EXPECT_GT(animation->totalFrame(), 30u);
        EXPECT_EQ(animation->frameRate(), 60.0);
        // A third of the way in: halfway, a symmetric artwork can look exactly like its start.
        const std::size_t middle = animation->totalFrame() / 3;
        const QImage first = AnimationPlayback::frame(*animation, 0, QSize(160, 160));
        const QImage later = AnimationPlayback::frame(*animation, middle, QSize(160, 160));
        // The image has 160 x 160 = 25600 pixels, so more than 400 visible ones is about 1.6
        // percent: enough to rule out a blank frame.
        EXPECT_GT(AssetTestSupport::visiblePixels(later), 400);
        EXPECT_NE(first, later);
    }
}

TEST(ThemedAnimationTest, LightAndDarkArtworksDiffer)
{
    for (const auto &constant : constants) {
        SCOPED_TRACE(constant.stem);
        auto light = AnimationPlayback::load(constant.accessor().light());
        auto dark = AnimationPlayback::load(constant.accessor().dark());
        ASSERT_TRUE(light && dark);
        // One frame number, taken from the light file, serves both, so that a difference comes
        // from the artwork and not from the moment shown.
        const std::size_t frame = light->totalFrame() / 2;
        EXPECT_NE(AnimationPlayback::frame(*light, frame, QSize(96, 96)),
                  AnimationPlayback::frame(*dark, frame, QSize(96, 96)));
    }
}
