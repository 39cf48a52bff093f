/*
 * Builds all lookup tables in one pass over the records. A row's index is its position among the
 * accepted rows, and it ties together the identifier list, the ancestor lists and the three
 * hashes. Ancestors are flattened while reading, so a later conformance check searches one list
 * instead of walking up the parents. Faults are noted and skipped, never thrown.
 */
#include "Platform/FileTypes/UTTypeRegistry.h"

namespace Platform {

namespace {

// Skipping empty parts makes an empty list yield no words, where a plain split would yield one
// empty word that a row could then claim.
QStringList words(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

UTTypeRegistry::UTTypeRegistry(std::span<const UTTypeRecord> records)
{
    for (const UTTypeRecord &record : records) {
        const int index = int(m_identifiers.size());
        const QString identifier = QString::fromLatin1(record.identifier);
        // The duplicate is left out before anything is appended, which keeps m_identifiers and
        // m_ancestors aligned with the indexes.
        if (m_byIdentifier.contains(identifier)) {
            m_faults << QStringLiteral("duplicate type %1").arg(identifier);
            continue;
        }
        // Parents come before their children, so each parent's ancestors are complete here.
        QList<int> ancestors{index};
        for (const QString &parent : words(record.conformsTo)) {
            const int parentIndex = m_byIdentifier.value(parent, -1);
            if (parentIndex < 0) {
                m_faults << QStringLiteral("%1 conforms to unknown %2").arg(identifier, parent);
                continue;
            }
            // Parents can share ancestors. public.text, row 6, takes 3 and 0 from public.data and
            // 1 from public.content, whose own 0 is already present, giving 6, 3, 0, 1.
            for (int ancestor : m_ancestors.at(parentIndex)) {
                if (!ancestors.contains(ancestor))
                    ancestors << ancestor;
            }
        }
        m_identifiers << identifier;
        m_ancestors << ancestors;
        m_byIdentifier.insert(identifier, index);

        const auto claim = [&](QHash<QString, int> &names, const char *list) {
            for (const QString &word : words(list)) {
                const QString name = word.toLower();
                // The first row to claim a name keeps it; the later claim only adds a fault.
                if (names.contains(name))
                    m_faults << QStringLiteral("%1 claims %2 again").arg(identifier, name);
                else
                    names.insert(name, index);
            }
        };
        claim(m_byExtension, record.extensions);
        claim(m_byMimeType, record.mimeTypes);
    }
}

} // namespace Platform
