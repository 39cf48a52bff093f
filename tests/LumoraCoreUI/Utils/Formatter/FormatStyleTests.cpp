/*
 * Checks two format styles: one turns a date into a relative text such as "5 min. ago", the other
 * turns a file URL into a display name. The relative tests share a fixture whose virtual clock
 * moves only when a test advances it, so ages are exact to the millisecond. The fixture also sets
 * the default locale, because the relative text follows that one and not the locale given to the
 * style. Other tests pin equality, hashing and JSON coding for both styles.
 */
#include "LumoraCore/Utils/Json/JsonDocument.h"
#include "LumoraCoreUI/Utils/Formatter/FormatStyle.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/VirtualClock.h"
#include "Platform/Paths/FileUrl.h"
#include "support/EnglishTexts.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Runs the test in one locale and puts the previous default back.
struct LocaleScope {
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous); }
    // A default-constructed QLocale copies the current default. Members are initialised before the
    // constructor body runs, so this holds the old default by the time setDefault replaces it.
    QLocale previous;
};

// The clock must be declared before the style, which is built from it. Members are destroyed in
// reverse order after each test, and that puts the earlier default locale back.
struct FriendlyRelativeFixture : testing::Test {
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    FriendlyRelativeFormatStyle style{clock};
    LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};
    LumoraTest::EnglishTexts englishTexts;

    QString format(const QDateTime &date) const { return style.format(date, englishTexts.texts); }
    // Positive arguments lie in the past, negative ones in the future.
    QString secondsAgo(qint64 seconds) const { return format(clock->now().addSecs(-seconds)); }
};

} // namespace

TEST_F(FriendlyRelativeFixture, TheLastMinuteAndTheFutureReadJustNow)
{
    const QString justNow = englishTexts.texts.labelJustNow();
    EXPECT_EQ(justNow, QStringLiteral("Just now"));
    EXPECT_EQ(secondsAgo(0), justNow);
    EXPECT_EQ(secondsAgo(59), justNow);
    EXPECT_EQ(secondsAgo(60), justNow);
    // The limit is inclusive and finer than a second: an age of 60'000 ms still reads "Just now",
    // and 60'001 ms is the first to read "1 min. ago".
    EXPECT_EQ(format(clock->now().addMSecs(-60'000)), justNow);
    EXPECT_EQ(secondsAgo(-3600), justNow);
    EXPECT_EQ(secondsAgo(-10 * 365 * 86400LL), justNow);
    EXPECT_EQ(format(clock->now().addMSecs(-60'001)), QStringLiteral("1 min. ago"));
    EXPECT_EQ(secondsAgo(61), QStringLiteral("1 min. ago"));
}

TEST_F(FriendlyRelativeFixture, OlderDatesShowTheLargestWholeUnitAbbreviated)
{
    struct Row {
        qint64 secondsAgo;
        const char *text;
    };
    // Units are cut down, not rounded: 119 seconds are 1 min., and 2 hours 59 minutes are 2 hr. A
    // larger unit takes over as soon as one whole unit fits, so 6 days 23 hours stay in days and 7
    // days become 1 wk.
    const Row rows[] = {
        {119, "1 min. ago"},
        {59 * 60 + 59, "59 min. ago"},
        {2 * 3600 + 59 * 60, "2 hr. ago"},
        {86400, "1 day ago"},
        {6 * 86400 + 23 * 3600, "6 days ago"},
        {7 * 86400, "1 wk. ago"},
        {31 * 86400, "1 mo. ago"},
        {800 * 86400, "2 yr. ago"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(secondsAgo(row.secondsAgo), QString::fromUtf8(row.text)) << row.secondsAgo;
}

TEST_F(FriendlyRelativeFixture, TheClockIsReadOnEveryCall)
{
    const QDateTime date = clock->now().addSecs(-30);
    EXPECT_EQ(format(date), QStringLiteral("Just now"));
    // The date is now 5 minutes 30 seconds old, and the same style object must notice.
    clock->advance(std::chrono::minutes(5));
    EXPECT_EQ(format(date), QStringLiteral("5 min. ago"));
}

TEST_F(FriendlyRelativeFixture, TheTextFollowsTheCurrentLocaleNotTheStylesLocale)
{
    const QString englishText = secondsAgo(3 * 3600);
    // Giving the style a German locale changes nothing while the default locale is still English.
    EXPECT_EQ(style.locale(QLocale(QLocale::German, QLocale::Germany))
                  .format(clock->now().addSecs(-3 * 3600), englishTexts.texts),
              englishText);
    // Nested inside the fixture's scope: it saves the English default and restores it when the
    // test body ends.
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    const QString text = secondsAgo(3 * 3600);
    // The German wording is not pinned, only that it differs from the English and still holds the
    // number 3.
    EXPECT_NE(text, englishText);
    EXPECT_TRUE(text.contains(u'3')) << text.toStdString();
}

TEST(FriendlyRelativeFormatStyleTest, AllStylesAreEqualHashAlikeAndCodeAsAnEmptyObject)
{
    const FriendlyRelativeFormatStyle system;
    const FriendlyRelativeFormatStyle virtualTime(std::make_shared<Platform::VirtualClock>());
    // The clock takes no part in equality, so the hash must ignore it as well. Both hashes use the
    // same seed, as hashes from different seeds cannot be compared.
    EXPECT_TRUE(system == virtualTime);
    EXPECT_EQ(qHash(system, 7), qHash(virtualTime, 7));
    EXPECT_EQ(encodeJson<FriendlyRelativeFormatStyle>(FormatStyle::friendlyRelative()), QByteArray("{}"));
    // Unknown keys are ignored when decoding.
    EXPECT_TRUE(decodeJson<FriendlyRelativeFormatStyle>("{\"anything\":1}") == system);
}

TEST(NodeFormatStyleTest, ShowsTheLastComponentOrTheDriveFolderNameForTheRoot)
{
    const NodeFormatStyle named = FormatStyle::node(QStringLiteral("Lumora"));
    const auto url = [](const char *path) { return Platform::FileUrl::fromPath(QString::fromUtf8(path)); };
    // The root, an empty URL and the parent of a bare file name have no last component to show, so
    // all three fall back to the given name.
    EXPECT_EQ(named.format(url("/")), QStringLiteral("Lumora"));
    EXPECT_EQ(named.format(QUrl()), QStringLiteral("Lumora"));
    EXPECT_EQ(named.format(Platform::FileUrl::deletingLastPathComponent(url("file-9.txt"))), QStringLiteral("Lumora"))
        << "the folder of a relative path at the root";
    EXPECT_EQ(named.format(url("/Photos/Vacation 2024")), QStringLiteral("Vacation 2024"));
    EXPECT_EQ(named.format(url("/Photos/Vacation 2024/")), QStringLiteral("Vacation 2024"));
    // Without a drive folder name the root shows its slash and an empty URL shows nothing.
    EXPECT_EQ(FormatStyle::node().format(url("/")), QStringLiteral("/"));
    EXPECT_EQ(FormatStyle::node().format(QUrl()), QString());
    EXPECT_EQ(named.locale(QLocale(QLocale::French)), named);
}

TEST(NodeFormatStyleTest, EqualityHashingAndCodingFollowTheDriveFolderName)
{
    const NodeFormatStyle none = FormatStyle::node();
    // A null QString is still a present value inside the optional, so this style differs from the
    // one without a name, in equality and in hash.
    const NodeFormatStyle empty = FormatStyle::node(QString());
    const NodeFormatStyle named = FormatStyle::node(QStringLiteral("Lumora"));
    EXPECT_EQ(none, FormatStyle::node(std::nullopt));
    EXPECT_NE(none, empty);
    EXPECT_NE(empty, named);
    EXPECT_EQ(qHash(named), qHash(FormatStyle::node(QStringLiteral("Lumora"))));
    EXPECT_NE(qHash(none), qHash(empty));

    EXPECT_EQ(encodeJson<NodeFormatStyle>(none), QByteArray("{}"));
    EXPECT_EQ(encodeJson<NodeFormatStyle>(named), QByteArray(R"({"driveFolderName":"Lumora"})"));
    EXPECT_EQ(decodeJson<NodeFormatStyle>(R"({"driveFolderName":"Lumora"})"), named);
    // A missing key and an explicit null both decode to the absent name.
    EXPECT_EQ(decodeJson<NodeFormatStyle>("{}"), none);
    EXPECT_EQ(decodeJson<NodeFormatStyle>(R"({"driveFolderName":null})"), none);
}
