/*
 * Maps a filename extension or a uniform type to the resource and colour that represent it. An
 * extension is first looked up in a small override table, then converted to a type and passed to
 * fromUTType(), which walks an ordered list of steps and takes the first that matches. Whatever
 * matches nothing becomes unknown(), so callers always get a representation.
 */
#include "LumoraCoreUI/DisplayValues/FileTypeRepresentation/FileTypeRepresentation.h"

#include "LumoraCore/Constants/FileTypeConstants.h"
#include "LumoraResources/Assets/LumoraColors.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QHash>

namespace Lumora {

using Platform::UTType;

// Each kind is built once, on first use, and handed out as a copy.
#define LUMORA_FILE_TYPE_KIND(kind, asset)                                                                             \
    FileTypeRepresentation FileTypeRepresentation::kind()                                                              \
    {                                                                                                                  \
        static const FileTypeRepresentation representation(LumoraResources::FileTypes::asset(),                        \
                                                           LumoraColors::FileTypes::asset());                          \
        return representation;                                                                                         \
    }

// The first argument names the function; the second names both the resource and the colour, so an
// asset must exist under the same name in both sets.
LUMORA_FILE_TYPE_KIND(folder, fileFolder)
LUMORA_FILE_TYPE_KIND(archive, fileArchive)
LUMORA_FILE_TYPE_KIND(audio, fileAudio)
LUMORA_FILE_TYPE_KIND(code, fileCode)
LUMORA_FILE_TYPE_KIND(doc, fileDoc)
LUMORA_FILE_TYPE_KIND(font, fileFont)
LUMORA_FILE_TYPE_KIND(grid, fileGrid)
LUMORA_FILE_TYPE_KIND(ics, fileIcs)
LUMORA_FILE_TYPE_KIND(image, fileImage)
LUMORA_FILE_TYPE_KIND(pdf, filePdf)
LUMORA_FILE_TYPE_KIND(point, filePoint)
LUMORA_FILE_TYPE_KIND(vcard, fileVcard)
LUMORA_FILE_TYPE_KIND(video, fileVideo)
LUMORA_FILE_TYPE_KIND(unknown, fileUnknown)

#undef LUMORA_FILE_TYPE_KIND

namespace {

// Extensions whose registered type is not what our users mean by them: TypeScript sources
// rather than MPEG transport streams. Matched exactly, case included.
const QHash<QString, FileTypeRepresentation (*)()> &overriddenExtensions()
{
    // Holds function pointers rather than finished representations, so building the table loads no
    // assets. "TS" in capitals is not found here and goes through the type lookup.
    static const QHash<QString, FileTypeRepresentation (*)()> overrides{
        {QStringLiteral("ts"), &FileTypeRepresentation::code},
    };
    return overrides;
}

// One test and its result. Both are plain function pointers, which lambdas without captures
// convert to, so no type or asset is created until a lookup reaches the step.
struct Step {
    QList<UTType> (*types)();
    FileTypeRepresentation (*kind)();
};

// In this order: a type passing several tests takes the first (SVG is an image though it is
// XML, source code is code though it is text, text-based calendars and spreadsheets are
// documents).
const Step kSteps[] = {
    {[] { return QList{UTType::svg()}; }, &FileTypeRepresentation::image},
    {[] { return QList{UTType::archive()}; }, &FileTypeRepresentation::archive},
    {[] { return QList{UTType::audio()}; }, &FileTypeRepresentation::audio},
    {[] {
         // Must stay ahead of the text step, which would otherwise claim those of these types that
         // are also text.
         return QList{UTType::sourceCode(), UTType::html(), UTType::json(), UTType::xml()};
     },
     &FileTypeRepresentation::code},
    {[] {
         // Word-processor formats are listed by name beside the general text type, so they do not
         // depend on conforming to it.
         return QList{UTType::text(),
                      FileTypeConstants::pages(),
                      FileTypeConstants::onlyOffice(),
                      FileTypeConstants::wordDoc(),
                      FileTypeConstants::wordDocm(),
                      FileTypeConstants::wordDocx()};
     },
     &FileTypeRepresentation::doc},
    {[] {
         return QList{UTType::folder(), UTType::directory()};
     },
     &FileTypeRepresentation::folder},
    {[] { return QList{UTType::font()}; }, &FileTypeRepresentation::font},
    {[] { return QList{UTType::spreadsheet()}; }, &FileTypeRepresentation::grid},
    {[] {
         // Reached only by calendar types that the text step above has not already taken.
         return QList{UTType::calendarEvent(), FileTypeConstants::ics()};
     },
     &FileTypeRepresentation::ics},
    {[] { return QList{UTType::image()}; }, &FileTypeRepresentation::image},
    {[] { return QList{UTType::pdf()}; }, &FileTypeRepresentation::pdf},
    {[] { return QList{UTType::presentation()}; }, &FileTypeRepresentation::point},
    {[] { return QList{UTType::vCard()}; }, &FileTypeRepresentation::vcard},
    {[] {
         return QList{UTType::movie(), UTType::video()};
     },
     &FileTypeRepresentation::video},
};

} // namespace

FileTypeRepresentation FileTypeRepresentation::fromFilenameExtension(const QString &filenameExtension)
{
    const auto overridden = overriddenExtensions().constFind(filenameExtension);
    // Both calls return the same static table, which is what makes comparing the two iterators
    // valid.
    if (overridden != overriddenExtensions().constEnd())
        return (*overridden)();
    // UTType::data() is passed as the type to conform to. An extension that yields no type skips
    // the steps and becomes unknown().
    const std::optional<UTType> type = UTType::fromFilenameExtension(filenameExtension, UTType::data());
    return type ? fromUTType(*type) : unknown();
}

FileTypeRepresentation FileTypeRepresentation::fromUTType(const UTType &utType)
{
    // The order of kSteps decides the result, so a new narrow type belongs above any broader one
    // it conforms to. An SVG type stops at the first step and never meets the XML test in the
    // fourth. The type lists are built anew for each step tried.
    for (const Step &step : kSteps) {
        if (utType.conforms(step.types()))
            return step.kind();
    }
    return unknown();
}

} // namespace Lumora
