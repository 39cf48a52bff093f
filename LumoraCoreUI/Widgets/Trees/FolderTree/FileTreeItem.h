#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace Lumora {

// One row of a folder tree: a remote folder (or file) of a drive. `id` is the identity; the
// whole value is what a row displays, so equality covers every field.
class FileTreeItem {
public:
    FileTreeItem(QString id, QString name, std::optional<QString> path, std::optional<qint64> size, bool isFolder,
                 bool isEnabled);

    const QString &id() const { return m_id; }
    const QString &name() const { return m_name; }
    const std::optional<QString> &path() const { return m_path; }
    const std::optional<qint64> &size() const { return m_size; }
    bool isFolder() const { return m_isFolder; }
    // False when the user may not act on the item (the engine reported access denied).
    bool isEnabled() const { return m_isEnabled; }

    // A copy with another size (absent included).
    FileTreeItem withSize(std::optional<qint64> size) const;

    friend bool operator==(const FileTreeItem &, const FileTreeItem &) = default;

private:
    QString m_id;
    QString m_name;
    std::optional<QString> m_path;
    std::optional<qint64> m_size;
    bool m_isFolder;
    bool m_isEnabled;
};

// All six fields in order; an absent path or size hashes a marker of absence (0) where a present
// one hashes 1 and its value.
size_t qHash(const FileTreeItem &item, size_t seed = 0);

} // namespace Lumora
