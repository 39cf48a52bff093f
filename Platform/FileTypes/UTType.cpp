/*
 * Resolves identifiers, extensions and MIME types to handles that hold nothing but a row index in
 * the shared registry. Each lookup asks the registry for an index and reads a negative one as no
 * match; extension and MIME lookups then drop a type that does not conform to the wanted
 * supertype. Conformance questions go back to the registry by index. The built-in constants use
 * the identifier lookup through registered() and cache the resulting handle.
 */
#include "Platform/FileTypes/UTType.h"

#include "Platform/FileTypes/UTTypeRegistry.h"

#include <algorithm>

namespace Platform {

namespace {

// A missing type stays missing. With public.image as the supertype, the type for "svg" passes
// because its row lists public.image as a parent, while the type for "pdf" is dropped.
std::optional<UTType> conforming(std::optional<UTType> type, const UTType &supertype)
{
    if (type && type->conforms(supertype))
        return type;
    return std::nullopt;
}

} // namespace

std::optional<UTType> UTType::withIdentifier(const QString &identifier)
{
    const int index = UTTypeRegistry::shared().indexOfIdentifier(identifier);
    return index < 0 ? std::nullopt : std::optional(UTType(index));
}

// The supertype filters the one row that claims the extension and does not start a search for
// another: "ts" with sourceCode() gives nothing, since the transport stream row holds that
// extension.
std::optional<UTType> UTType::fromFilenameExtension(const QString &extension, const UTType &supertype)
{
    const int index = UTTypeRegistry::shared().indexOfExtension(extension);
    return conforming(index < 0 ? std::nullopt : std::optional(UTType(index)), supertype);
}

// The whole string is matched, so parameters must be cut off beforehand: "text/plain;
// charset=utf-8" finds no row.
std::optional<UTType> UTType::fromMimeType(const QString &mimeType, const UTType &supertype)
{
    const int index = UTTypeRegistry::shared().indexOfMimeType(mimeType);
    return conforming(index < 0 ? std::nullopt : std::optional(UTType(index)), supertype);
}

QString UTType::identifier() const
{
    return UTTypeRegistry::shared().identifier(m_index);
}

// The order of the operands matters: json().conforms(text()) is true, text().conforms(json()) is
// false.
bool UTType::conforms(const UTType &type) const
{
    return UTTypeRegistry::shared().conforms(m_index, type.m_index);
}

bool UTType::conforms(const QList<UTType> &types) const
{
    return std::any_of(types.begin(), types.end(), [this](const UTType &type) { return conforms(type); });
}

UTType UTType::registered(const char *identifier)
{
    // The constants below are rows of our own table; a missing one is a fault of the table,
    // which the unit tests catch.
    const int index = UTTypeRegistry::shared().indexOfIdentifier(QString::fromLatin1(identifier));
    // Where assertions are compiled out, an index of -1 becomes 0 below, the row of public.item,
    // so the handle still points at an existing row.
    Q_ASSERT_X(index >= 0, "UTType", identifier);
    return UTType(std::max(index, 0));
}

// Each looked up once, on first use.
UTType UTType::item()
{
    // The language runs this initialiser once even if several threads arrive together. It also
    // builds the registry when nothing has used it before.
    static const UTType type = registered("public.item");
    return type;
}

UTType UTType::content()
{
    static const UTType type = registered("public.content");
    return type;
}

UTType UTType::compositeContent()
{
    static const UTType type = registered("public.composite-content");
    return type;
}

UTType UTType::data()
{
    static const UTType type = registered("public.data");
    return type;
}

UTType UTType::directory()
{
    static const UTType type = registered("public.directory");
    return type;
}

UTType UTType::folder()
{
    static const UTType type = registered("public.folder");
    return type;
}

UTType UTType::text()
{
    static const UTType type = registered("public.text");
    return type;
}

// Source code, logs and Markdown descend from this type; HTML, XML and JSON hang directly under
// public.text and do not conform to it.
UTType UTType::plainText()
{
    static const UTType type = registered("public.plain-text");
    return type;
}

UTType UTType::sourceCode()
{
    static const UTType type = registered("public.source-code");
    return type;
}

UTType UTType::html()
{
    static const UTType type = registered("public.html");
    return type;
}

UTType UTType::xml()
{
    static const UTType type = registered("public.xml");
    return type;
}

UTType UTType::json()
{
    static const UTType type = registered("public.json");
    return type;
}

UTType UTType::image()
{
    static const UTType type = registered("public.image");
    return type;
}

// Conforms to both image() and xml(), and through the latter to text(), so the order of tests
// matters when a caller sorts files into kinds.
UTType UTType::svg()
{
    static const UTType type = registered("public.svg-image");
    return type;
}

UTType UTType::audiovisualContent()
{
    static const UTType type = registered("public.audiovisual-content");
    return type;
}

UTType UTType::audio()
{
    static const UTType type = registered("public.audio");
    return type;
}

UTType UTType::movie()
{
    static const UTType type = registered("public.movie");
    return type;
}

// The table's movie formats hang directly under public.movie, so the type for "mp4" conforms to
// movie() but not to this one.
UTType UTType::video()
{
    static const UTType type = registered("public.video");
    return type;
}

UTType UTType::archive()
{
    static const UTType type = registered("public.archive");
    return type;
}

UTType UTType::font()
{
    static const UTType type = registered("public.font");
    return type;
}

UTType UTType::spreadsheet()
{
    static const UTType type = registered("public.spreadsheet");
    return type;
}

// Conforms to compositeContent(), unlike spreadsheet(), whose only parent is public.content.
UTType UTType::presentation()
{
    static const UTType type = registered("public.presentation");
    return type;
}

UTType UTType::calendarEvent()
{
    static const UTType type = registered("public.calendar-event");
    return type;
}

UTType UTType::vCard()
{
    static const UTType type = registered("public.vcard");
    return type;
}

UTType UTType::pdf()
{
    static const UTType type = registered("com.adobe.pdf");
    return type;
}

} // namespace Platform
