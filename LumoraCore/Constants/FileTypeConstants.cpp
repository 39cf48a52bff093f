/*
 * Finds document and calendar types in the UTType registry, by identifier or by MIME type, and
 * keeps each in its accessor's static. A type the registry lacks therefore shows up when its
 * accessor is first called, not at start-up.
 */
#include "LumoraCore/Constants/FileTypeConstants.h"

#include <QtGlobal>

namespace Lumora {

namespace {

using Platform::UTType;

// Returns a copy, which the accessor's static then owns, so the references handed out do not
// depend on the local optional.
UTType byIdentifier(const char *identifier)
{
    const std::optional<UTType> type = UTType::withIdentifier(QString::fromLatin1(identifier));
    // qFatal() ends the process, so the dereference below is reached only with a type present.
    if (!type)
        qFatal("No file type has the identifier %s", identifier);
    return *type;
}

// Follows the same contract as byIdentifier(), with a MIME type as the key.
UTType byMimeType(const char *mimeType)
{
    const std::optional<UTType> type = UTType::fromMimeType(QString::fromLatin1(mimeType), UTType::data());
    if (!type)
        qFatal("No file type has the MIME type %s", mimeType);
    return *type;
}

} // namespace

const UTType &FileTypeConstants::onlyOffice()
{
    static const UTType type = byIdentifier("org.oasis-open.opendocument.text");
    return type;
}

const UTType &FileTypeConstants::pages()
{
    static const UTType type = byIdentifier("com.apple.iwork.pages.sffpages");
    return type;
}

const UTType &FileTypeConstants::wordDoc()
{
    static const UTType type = byIdentifier("com.microsoft.word.doc");
    return type;
}

const UTType &FileTypeConstants::wordDocm()
{
    static const UTType type = byMimeType("application/vnd.ms-word");
    return type;
}

const UTType &FileTypeConstants::wordDocx()
{
    static const UTType type = byIdentifier("org.openxmlformats.wordprocessingml.document");
    return type;
}

const UTType &FileTypeConstants::ics()
{
    static const UTType type = byMimeType("application/ics");
    return type;
}

} // namespace Lumora
