/*
 * Draws the size cell itself from the node behind the index, without the base class's painting, so
 * no background or selection comes from here. text() is static and does the formatting apart from
 * any painter.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeSizeDelegate.h"

#include "LumoraCoreUI/Utils/Formatter/ByteCountFormatStyle.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeModel.h"

#include <QPainter>

namespace Lumora {

FileTreeSizeDelegate::FileTreeSizeDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

QString FileTreeSizeDelegate::text(std::optional<qint64> size, const QLocale &locale)
{
    if (!size)
        return QStringLiteral("-");
    return ByteCountFormatStyle().locale(locale).format(*size);
}

void FileTreeSizeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const FileTreeNode *node = FileTreeModel::nodeAt(index);
    // Rows without a node and loading placeholders leave the cell blank.
    if (!node || node->isPlaceholder())
        return;
    const bool enabled = node->item().isEnabled();
    painter->save();
    // An enabled row uses the softer placeholder colour, a disabled one the disabled text colour.
    painter->setPen(option.palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                         enabled ? QPalette::PlaceholderText : QPalette::Text));
    painter->setFont(option.font);
    // Four pixels are kept free on each side: a cell 80 wide leaves 72, the width the text is also
    // elided to.
    const QRect textRect = option.rect.adjusted(4, 0, -4, 0);
    painter->drawText(
        textRect, Qt::AlignVCenter | Qt::AlignLeft,
        option.fontMetrics.elidedText(text(node->item().size(), option.locale), Qt::ElideRight, textRect.width()));
    painter->restore();
}

} // namespace Lumora
