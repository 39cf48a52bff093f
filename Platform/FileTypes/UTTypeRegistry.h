#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <span>

namespace Platform {

// One line of the file-type table. The lists are space separated; extensions and MIME types
// match without regard to case.
struct UTTypeRecord {
    const char *identifier;
    const char *conformsTo;
    const char *extensions;
    const char *mimeTypes;
};

// The table of file types, indexed for lookups. Built once from the records; a record that
// names an unknown parent, or an extension or MIME type another record already claims, is a
// fault of the table and is reported by faults() (the unit tests assert there are none).
class UTTypeRegistry {
public:
    explicit UTTypeRegistry(std::span<const UTTypeRecord> records);

    // The registry of UTTypeTable.cpp, built on first use.
    static const UTTypeRegistry &shared();

    int indexOfIdentifier(const QString &identifier) const { return m_byIdentifier.value(identifier, -1); }
    int indexOfExtension(const QString &extension) const { return m_byExtension.value(extension.toLower(), -1); }
    int indexOfMimeType(const QString &mimeType) const { return m_byMimeType.value(mimeType.toLower(), -1); }

    QString identifier(int index) const { return m_identifiers.at(index); }
    // Whether the type at `index` is the type at `ancestor` or descends from it.
    bool conforms(int index, int ancestor) const { return m_ancestors.at(index).contains(ancestor); }

    const QStringList &faults() const { return m_faults; }

private:
    QList<QString> m_identifiers;
    QList<QList<int>> m_ancestors; // each type's own index and every ancestor's
    QHash<QString, int> m_byIdentifier;
    QHash<QString, int> m_byExtension;
    QHash<QString, int> m_byMimeType;
    QStringList m_faults;
};

} // namespace Platform
