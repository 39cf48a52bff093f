/*
 * Checks how file types are found by extension or MIME type and how they conform to their
 * ancestors. One test feeds a registry a small table with deliberate mistakes and counts the
 * faults; the others rely on the built-in types. A lookup also names a supertype and yields a type
 * only if it conforms to that, so lookups depend on the conformance rules tested before them.
 */
#include "Platform/FileTypes/UTType.h"
#include "Platform/FileTypes/UTTypeRegistry.h"

#include <gtest/gtest.h>

using Platform::UTType;
using Platform::UTTypeRecord;
using Platform::UTTypeRegistry;

TEST(UTTypeRegistryTest, TheBuiltInTableIsConsistent)
{
    // The faults are texts, printed on failure so that the broken entry can be read from the log.
    EXPECT_TRUE(UTTypeRegistry::shared().faults().isEmpty())
        << UTTypeRegistry::shared().faults().join(u'\n').toStdString();
}

TEST(UTTypeRegistryTest, ReportsUnknownParentsAndNamesClaimedTwice)
{
    // Four faults: the parent a.missing is unknown, "ONE" repeats "one" when case is ignored,
    // x/one is claimed twice, and the identifier a.one appears twice.
    const UTTypeRecord records[] = {
        {"public.item", "", "", ""},
        {"a.one", "public.item", "one", "x/one"},
        {"a.two", "a.missing", "ONE", "x/one"},
        {"a.one", "public.item", "", ""},
    };
    const UTTypeRegistry registry(records);
    EXPECT_EQ(registry.faults().size(), 4);
    // A name claimed twice still resolves, to the record that claimed it first.
    EXPECT_EQ(registry.indexOfExtension(QStringLiteral("one")), registry.indexOfIdentifier(QStringLiteral("a.one")));
}

TEST(UTTypeTest, ConformanceIsReflexiveAndFollowsEveryAncestor)
{
    // One type with ancestors on several sides: image, but also xml and text. Conformance runs
    // upwards only, so image does not conform to svg.
    const UTType svg = UTType::svg();
    EXPECT_TRUE(svg.conforms(svg));
    EXPECT_TRUE(svg.conforms(UTType::image()));
    EXPECT_TRUE(svg.conforms(UTType::xml()));
    EXPECT_TRUE(svg.conforms(UTType::text()));
    EXPECT_TRUE(svg.conforms(UTType::data()));
    EXPECT_TRUE(svg.conforms(UTType::item()));
    EXPECT_FALSE(UTType::image().conforms(svg));
    EXPECT_FALSE(UTType::data().conforms(UTType::text()));
    EXPECT_TRUE(UTType::folder().conforms(UTType::directory()));
    EXPECT_FALSE(UTType::folder().conforms(UTType::data()));
}

TEST(UTTypeTest, ListConformanceHoldsForAnyMemberAndIsFalseForNone)
{
    // An empty list has no member to conform to, so the answer is false, not true.
    EXPECT_FALSE(UTType::json().conforms(QList<UTType>{}));
    EXPECT_TRUE(UTType::json().conforms({UTType::audio(), UTType::text()}));
    EXPECT_FALSE(UTType::json().conforms({UTType::audio(), UTType::image()}));
}

TEST(UTTypeTest, ExtensionsAndMimeTypesAreLookedUpWithoutRegardToCase)
{
    struct Row {
        const char *extension;
        const char *identifier; // nullptr: no type
    };
    const Row rows[] = {
        {"pdf", "com.adobe.pdf"},
        {"PDF", "com.adobe.pdf"},
        {"ts", "public.mpeg-2-transport-stream"},
        {"TS", "public.mpeg-2-transport-stream"},
        {"docx", "org.openxmlformats.wordprocessingml.document"},
        {"docm", "org.openxmlformats.wordprocessingml.document.macroenabled"},
        {"ics", "com.apple.ical.ics"},
        {"", nullptr},
        {"qwertyuiop", nullptr},
    };
    for (const Row &row : rows) {
        const auto type = UTType::fromFilenameExtension(QString::fromLatin1(row.extension), UTType::data());
        // A failed lookup is compared as an empty string, so it shows up as a mismatch instead of
        // dereferencing an empty optional.
        if (!row.identifier)
            EXPECT_FALSE(type) << row.extension;
        else
            EXPECT_EQ(type ? type->identifier() : QString(), QString::fromLatin1(row.identifier)) << row.extension;
    }
    EXPECT_EQ(UTType::fromMimeType(QStringLiteral("Application/ICS"), UTType::data())->identifier(),
              QStringLiteral("com.apple.ical.ics"));
}

TEST(UTTypeTest, ALookupGivesNothingWhenTheTypeDoesNotConformToTheSupertype)
{
    EXPECT_FALSE(UTType::fromFilenameExtension(QStringLiteral("mp3"), UTType::text()));
    EXPECT_FALSE(UTType::fromMimeType(QStringLiteral("inode/directory"), UTType::data()));
    // The same MIME type with a fitting supertype is found, so the refusal above came from the
    // supertype and not from an unknown name.
    EXPECT_TRUE(UTType::fromMimeType(QStringLiteral("inode/directory"), UTType::directory()));
}

TEST(UTTypeTest, OfficeFormatsAreNeitherArchivesNorTextAndCalendarsAreNotText)
{
    // Several of these formats are zip packages on disk, yet none may count as an archive.
    for (const char *extension : {"docx", "docm", "xlsx", "pptx", "odt", "ods", "odp", "pages"}) {
        const auto type = UTType::fromFilenameExtension(QString::fromLatin1(extension), UTType::data());
        ASSERT_TRUE(type) << extension;
        EXPECT_FALSE(type->conforms({UTType::archive(), UTType::text()})) << extension;
    }
    // Both hold plain text on disk but are typed as data that is not text.
    for (const char *extension : {"ics", "vcf"}) {
        const auto type = UTType::fromFilenameExtension(QString::fromLatin1(extension), UTType::data());
        ASSERT_TRUE(type) << extension;
        EXPECT_FALSE(type->conforms(UTType::text())) << extension;
    }
}
