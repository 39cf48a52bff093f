/*
 * Paints one cell of the name column from the node behind its index. paint() takes one of two
 * paths: a placeholder row gets the animated bar at the phase last given to setShimmerPhase, any
 * other row gets a tinted icon and its name. That phase belongs to the delegate, not to a row, so
 * all loading rows shimmer in step. Colours come from the option's palette on each paint, and
 * nothing is cached between paints.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeNameDelegate.h"

#include "LumoraCoreUI/DisplayValues/FileTypeRepresentation/FileTypeRepresentation.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeModel.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace Lumora {

namespace {

constexpr int kIconSide = 16;

QIcon tinted(const QIcon &icon, const QColor &color)
{
    return QIcon(tintedPixmap(icon, QSize(kIconSide, kIconSide), color));
}

} // namespace

FileTreeNameDelegate::FileTreeNameDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

QIcon FileTreeNameDelegate::icon(const FileTreeItem &item, const QPalette &palette)
{
    // The folder is a template image: drawn in the text colour, so it reads on dark backgrounds.
    if (item.isFolder())
        return tinted(LumoraResources::folderFilled().image(), palette.color(QPalette::Text));
    // The type depends on the last suffix alone: "a.tar.gz" is looked up as "gz", a name without a
    // dot as an empty suffix.
    const auto type = FileTypeRepresentation::fromFilenameExtension(QFileInfo(item.name()).suffix());
    return tinted(type.icon().image(), type.color().color().resolved(PaletteAppearanceProvider::appearanceOf(palette)));
}

std::array<QColor, 3> FileTreeNameDelegate::shimmerColors(const QPalette &palette)
{
    QColor quaternary = palette.color(QPalette::Text);
    quaternary.setAlphaF(0.10);
    QColor tertiary = palette.color(QPalette::Text);
    tertiary.setAlphaF(0.26);
    return {quaternary, tertiary, quaternary};
}

void FileTreeNameDelegate::paintShimmer(QPainter &painter, const QStyleOptionViewItem &option, qreal phase)
{
    // 2 points from the leading edge, 8 from the trailing one, 12 high, centred.
    QRectF bar(option.rect.left() + 2, 0, qMax(0, option.rect.width() - 10), 12);
    // QRect::center() rounds down: a row 24 high at y 0 has its centre at 11, so the bar starts at
    // 5.5.
    bar.moveTop(option.rect.center().y() - 6 + 0.5);
    const auto colors = shimmerColors(option.palette);
    // The stops move from (-1, -0.5, 0) to (1, 1.5, 2) of the bar's width.
    const qreal offset = -1 + 2 * phase;
    // At phase 0 the gradient ends at the bar's left edge and at phase 1 it would start at the
    // right edge. Both leave the bar in the flat outer colour, so the jump back to 0 does not
    // show. At 0.25 the bright stop is on the left edge.
    QLinearGradient gradient(bar.left() + offset * bar.width(), 0, bar.left() + (offset + 1) * bar.width(), 0);
    gradient.setColorAt(0, colors[0]);
    gradient.setColorAt(0.5, colors[1]);
    gradient.setColorAt(1, colors[2]);
    gradient.setSpread(QGradient::PadSpread);
    QPainterPath path;
    path.addRoundedRect(bar, 6, 6);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, gradient);
    painter.restore();
}

void FileTreeNameDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const FileTreeNode *node = FileTreeModel::nodeAt(index);
    if (!node)
        return;
    if (node->isPlaceholder()) {
        paintShimmer(*painter, option, m_shimmerPhase);
        return;
    }
    const bool enabled = node->item().isEnabled();
    painter->save();
    painter->setOpacity(enabled ? 1.0 : 0.5);
    QRect iconRect(option.rect.left() + 2, 0, kIconSide, kIconSide);
    // The added 1 makes up for center() rounding down: in a row 24 high at y 0 the top is 11 - 8 +
    // 1 = 4, leaving 4 above and below.
    iconRect.moveTop(option.rect.center().y() - kIconSide / 2 + 1);
    icon(node->item(), option.palette).paint(painter, iconRect);
    // QRect::right() is the last pixel inside, hence the extra 1. In a cell 200 wide at x 0 the
    // icon covers 2 to 17, and the text starts at 26 and is 170 wide, which leaves 4 free at the
    // end.
    const QRect textRect(iconRect.right() + 1 + 8, option.rect.top(),
                         qMax(0, option.rect.right() - 4 - (iconRect.right() + 8)), option.rect.height());
    painter->setPen(option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter->setFont(option.font);
    const QString text = option.fontMetrics.elidedText(node->item().name(), Qt::ElideMiddle, textRect.width());
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->restore();
}

} // namespace Lumora
