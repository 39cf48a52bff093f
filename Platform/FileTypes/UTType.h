#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Platform {

// A uniform file type from our own registry (UTTypeTable.cpp): an identifier, the types it
// conforms to, and the file-name extensions and MIME types that name it. Conformance is the
// table's alone; the desktop's MIME database is never consulted, because its inheritance files
// office documents under archives and calendars under plain text.
// Values are cheap handles into the registry, which lives for the whole process.
class UTType {
public:
    // The registered type of that identifier, or nothing.
    static std::optional<UTType> withIdentifier(const QString &identifier);
    // The type an extension (without the dot, any case) names, when it conforms to `supertype`.
    // An empty or unknown extension gives nothing.
    static std::optional<UTType> fromFilenameExtension(const QString &extension, const UTType &supertype);
    // The type a MIME type (any case) names, when it conforms to `supertype`.
    static std::optional<UTType> fromMimeType(const QString &mimeType, const UTType &supertype);

    QString identifier() const;

    // A type conforms to itself and to every ancestor.
    bool conforms(const UTType &type) const;
    // Whether the type conforms to at least one of `types`, tried in order; false for none.
    bool conforms(const QList<UTType> &types) const;

    friend bool operator==(const UTType &, const UTType &) = default;

    // The system's own types that the file classification names.
    static UTType item();
    static UTType content();
    static UTType compositeContent();
    static UTType data();
    static UTType directory();
    static UTType folder();
    static UTType text();
    static UTType plainText();
    static UTType sourceCode();
    static UTType html();
    static UTType xml();
    static UTType json();
    static UTType image();
    static UTType svg();
    static UTType audiovisualContent();
    static UTType audio();
    static UTType movie();
    static UTType video();
    static UTType archive();
    static UTType font();
    static UTType spreadsheet();
    static UTType presentation();
    static UTType calendarEvent();
    static UTType vCard();
    static UTType pdf();

private:
    explicit UTType(int index) : m_index(index) {}
    // For the built-in constants, whose identifiers the table is known to hold.
    static UTType registered(const char *identifier);

    int m_index;
};

} // namespace Platform
