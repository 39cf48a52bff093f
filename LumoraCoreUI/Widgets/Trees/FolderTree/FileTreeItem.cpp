/*
 * Implements the immutable row value of the folder tree: a changed size means a new item from
 * withSize, and the hash covers the same fields as the defaulted equality.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeItem.h"

namespace Lumora {

FileTreeItem::FileTreeItem(QString id, QString name, std::optional<QString> path, std::optional<qint64> size,
                           bool isFolder, bool isEnabled)
    : m_id(std::move(id)), m_name(std::move(name)), m_path(std::move(path)), m_size(size), m_isFolder(isFolder),
      m_isEnabled(isEnabled)
{
}

FileTreeItem FileTreeItem::withSize(std::optional<qint64> size) const
{
    FileTreeItem copy = *this;
    copy.m_size = size;
    return copy;
}

size_t qHash(const FileTreeItem &item, size_t seed)
{
    // Equal items must hash alike, so a field may be mixed in here only if operator== compares it
    // too. The combiner depends on order, so the sequence is part of the result.
    QtPrivate::QHashCombine combine;
    seed = combine(seed, item.id());
    seed = combine(seed, item.name());
    seed = combine(seed, item.path().has_value());
    if (item.path())
        seed = combine(seed, *item.path());
    seed = combine(seed, item.size().has_value());
    if (item.size())
        seed = combine(seed, *item.size());
    seed = combine(seed, item.isFolder());
    seed = combine(seed, item.isEnabled());
    return seed;
}

} // namespace Lumora
