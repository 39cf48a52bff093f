/*
 * Paints a folder row in layers: a shimmer bar alone for a placeholder, otherwise the background,
 * the icon, the name and, on the hovered row, the button. layout() is the one source of positions,
 * shared by painting and eliding, so a change there moves the parts together. The hovered row is
 * the state kept between calls; setting it does not repaint, so the caller has to update the rows
 * concerned.
 */
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderNameCell.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeNameDelegate.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeModel.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Assets/SystemSymbols.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace Lumora {

namespace {

QRect centredSquare(int left, const QRect &row, int side)
{
    // Centred vertically: a side of 16 in a row 24 high leaves 4 pixels above and below.
    return {left, row.top() + (row.height() - side) / 2, side, side};
}

} // namespace

// Example for a row at x 0, 200 wide: the icon covers 2 to 17, the name starts at 26, the button
// starts at 176, and the name ends kNameToButtonGap before it. The space for the button is
// reserved even when it is hidden, so the name does not shift on hover.
RemoteFolderNameCell::Layout RemoteFolderNameCell::layout(const QRect &row)
{
    Layout result;
    result.icon = centredSquare(row.left() + 2, row, kIconSide);
    result.createButton = centredSquare(row.left() + row.width() - 8 - kButtonSide, row, kButtonSide);
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1 before the gap of
    // 8.
    const int nameLeft = result.icon.right() + 1 + 8;
    const int nameRight = result.createButton.left() - kNameToButtonGap;
    // In a narrow row the button's place overlaps the icon's: at a width of 40 it starts at 16,
    // left of the name. The name then gets width 0 instead of a negative one.
    result.name = QRect(nameLeft, row.top(), std::max(0, nameRight - nameLeft), row.height());
    return result;
}

RemoteFolderNameCell::RemoteFolderNameCell(QObject *parent) : QStyledItemDelegate(parent)
{
    setObjectName(QStringLiteral("RemoteFolderNameCell"));
}

void RemoteFolderNameCell::setHoveredRow(const QModelIndex &index)
{
    // Kept as a persistent index, which follows its row when others are inserted or removed and
    // turns invalid when the row itself goes.
    m_hoveredRow = index;
}

bool RemoteFolderNameCell::showsCreateButton(const QModelIndex &index) const
{
    if (!index.isValid() || !m_hoveredRow.isValid() || QModelIndex(m_hoveredRow) != index)
        return false;
    // Neither a placeholder nor a row still being named is a folder that could take a new one.
    if (index.data(RemoteFolderTreeModel::PlaceholderRole).toBool() ||
        index.data(RemoteFolderTreeModel::EditingRole).toBool())
        return false;
    // The selectable flag is how the model's answer for an enabled folder is read, here and in
    // paint().
    return index.model()->flags(index).testFlag(Qt::ItemIsSelectable);
}

QString RemoteFolderNameCell::elidedName(const QString &name, const QFontMetrics &metrics, const QRect &row)
{
    return metrics.elidedText(name, Qt::ElideMiddle, layout(row).name.width());
}

QSize RemoteFolderNameCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // At least 24 pixels, the icon's 16 plus 8, even when the font needs less.
    size.setHeight(std::max(size.height(), kIconSide + 8));
    return size;
}

void RemoteFolderNameCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(RemoteFolderTreeModel::PlaceholderRole).toBool()) {
        // A still bar, its band in the middle.
        FileTreeNameDelegate::paintShimmer(*painter, option, 0.5);
        return;
    }
    // Selection and alternating backgrounds, without the default text and icon.
    QStyleOptionViewItem background = option;
    // Fills in text and icon from the model, so clearing them has to come after it.
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    // No focus frame: beside the selection it would read as a second one.
    background.state.setFlag(QStyle::State_HasFocus, false);
    // The view's own style comes first, as it may differ from the application's; that one serves
    // when the option names no widget.
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    const Layout parts = layout(option.rect);
    const bool editing = index.data(RemoteFolderTreeModel::EditingRole).toBool();
    // The row being named is drawn as enabled whatever its flags say.
    const bool enabled = editing || index.model()->flags(index).testFlag(Qt::ItemIsSelectable);
    const QPalette::ColorRole inkRole =
        option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QColor ink = option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, inkRole);
    painter->save();
    // Applies to the icon and the name alike, on top of the disabled palette colour.
    painter->setOpacity(enabled ? 1.0 : 0.5);
    // A template glyph: drawn in the text colour so it reads in both appearances.
    painter->drawPixmap(parts.icon,
                        tintedPixmap(LumoraResources::folderFilled().swiftUIImage(), QSize(kIconSide, kIconSide), ink));
    // While a name is being typed, the edit field shows the text, so none is drawn beneath it.
    if (!editing) {
        painter->setFont(option.font);
        painter->setPen(ink);
        painter->drawText(parts.name, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                          elidedName(index.data().toString(), option.fontMetrics, option.rect));
    }
    // The button needs a selectable row, so it is drawn at full opacity.
    if (showsCreateButton(index)) {
        const QColor tint =
            asColor(ColorToken::actionPrimary).resolved(PaletteAppearanceProvider::appearanceOf(option.palette));
        painter->drawPixmap(parts.createButton, tintedPixmap(SystemSymbols::image(SystemSymbols::folderBadgePlus),
                                                             QSize(kButtonSide, kButtonSide), tint));
    }
    painter->restore();
}

} // namespace Lumora
