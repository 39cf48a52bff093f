/*
 * Pins which kind of icon and colour a file gets, from its extension or from its type. Both tables
 * compare the short name that kindName gives for the result, so a row reads as input and expected
 * kind. Inputs that match no specific kind must come out as "unknown".
 */
#include "LumoraCore/Constants/FileTypeConstants.h"
#include "LumoraCoreUI/DisplayValues/FileTypeRepresentation/FileTypeRepresentation.h"
#include "LumoraResources/Assets/LumoraColors.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "support/FileTypeKind.h"

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::kindName;
using Platform::UTType;

TEST(FileTypeRepresentationTest, EachKindPairsTheIconAndColourOfTheSameName)
{
    const FileTypeRepresentation code = FileTypeRepresentation::code();
    EXPECT_EQ(code.icon(), LumoraResources::FileTypes::fileCode());
    // Addresses are compared because the colour must be the very same object as the palette's, not
    // just an equal one.
    EXPECT_EQ(&code.color(), &LumoraColors::FileTypes::fileCode());
    EXPECT_EQ(&FileTypeRepresentation::unknown().color(), &LumoraColors::FileTypes::fileUnknown());
    EXPECT_EQ(FileTypeRepresentation::vcard().icon(), LumoraResources::FileTypes::fileVcard());
}

TEST(FileTypeRepresentationTest, ExtensionTable)
{
    struct Row {
        const char *extension;
        const char *kind;
    };
    // Case matters for one pair: "ts" is code but "TS" is video, while "pdf" and "PDF" agree. An
    // empty extension, an unregistered one and the double "tar.gz" all end as unknown.
    const Row rows[] = {
        {"ts", "code"},        {"TS", "video"},  {"pdf", "pdf"},    {"PDF", "pdf"},   {"docx", "doc"},
        {"docm", "doc"},       {"doc", "doc"},   {"odt", "doc"},    {"pages", "doc"}, {"txt", "doc"},
        {"csv", "doc"},        {"xlsx", "grid"}, {"ods", "grid"},   {"ics", "ics"},   {"vcf", "vcard"},
        {"mp4", "video"},      {"mov", "video"}, {"mp3", "audio"},  {"jpg", "image"}, {"svg", "image"},
        {"zip", "archive"},    {"ttf", "font"},  {"pptx", "point"}, {"key", "point"}, {"json", "code"},
        {"html", "code"},      {"xml", "code"},  {"py", "code"},    {"", "unknown"},  {"qwertyuiop", "unknown"},
        {"tar.gz", "unknown"},
    };
    for (const Row &row : rows) {
        // The extension is added to the message because a failure inside the loop would otherwise
        // not say which row it came from.
        EXPECT_EQ(kindName(FileTypeRepresentation::fromFilenameExtension(QString::fromLatin1(row.extension))), row.kind)
            << "extension \"" << row.extension << '"';
    }
}

TEST(FileTypeRepresentationTest, TypeTestsRunInOrderAndTheFirstThatHoldsDecides)
{
    struct Row {
        UTType type;
        const char *kind;
    };
    // Several types satisfy more than one test, so these rows guard the order: SVG must be caught
    // as an image before the XML test makes it code, and a Python script as code before plain text
    // makes it a document. Broad types such as data, item and audiovisual content stay unknown,
    // though movie and video do not. The identifier lookup is dereferenced directly, so that type
    // has to be known.
    const Row rows[] = {
        {UTType::svg(), "image"}, // an XML type too
        {UTType::html(), "code"},
        {UTType::json(), "code"},
        {UTType::xml(), "code"},
        {*UTType::withIdentifier(QStringLiteral("public.python-script")), "code"}, // plain text too
        {UTType::plainText(), "doc"},
        {FileTypeConstants::wordDocx(), "doc"},
        {FileTypeConstants::wordDoc(), "doc"},
        {FileTypeConstants::wordDocm(), "doc"},
        {FileTypeConstants::pages(), "doc"},
        {FileTypeConstants::onlyOffice(), "doc"},
        {FileTypeConstants::ics(), "ics"},
        {UTType::calendarEvent(), "ics"},
        {UTType::vCard(), "vcard"},
        {UTType::folder(), "folder"},
        {UTType::directory(), "folder"},
        {UTType::movie(), "video"},
        {UTType::video(), "video"},
        {UTType::audiovisualContent(), "unknown"},
        {UTType::data(), "unknown"},
        {UTType::item(), "unknown"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(kindName(FileTypeRepresentation::fromUTType(row.type)), row.kind)
            << row.type.identifier().toStdString();
}
