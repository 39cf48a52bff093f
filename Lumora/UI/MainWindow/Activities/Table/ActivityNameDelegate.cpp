/*
 * Draws the Name cell by hand: a tinted icon, then one or two lines of text centred as a block.
 * Both texts come through index.data, so they are the model's own, while the icon is taken from
 * the row's context. Fonts are measured first and drawn second, with the painter's font switched
 * each time to match the metrics in use.
 */
#include "Lumora/UI/MainWindow/Activities/Table/ActivityNameDelegate.h"

#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>

namespace Lumora {

namespace {
constexpr int kNameIconGap = 8;
constexpr int kNameLineGap = 2;
} // namespace

ActivityNameDelegate::ActivityNameDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

void ActivityNameDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ActivitiesTableModel *>(index.model());
    if (!model)
        return;
    const UISynchroNodeContext &context = model->contextAt(index.row());
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(option.palette);
    const FileTypeRepresentation type = context.node.fileTypeRepresentation();

    painter->save();
    const QRect cell = option.rect.adjusted(4, 0, -4, 0);
    QRect iconRect(cell.left(), 0, kIconSide, kIconSide);
    iconRect.moveTop(cell.center().y() - kIconSide / 2 + 1);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(iconRect.topLeft(), tintedPixmap(type.icon().image(), iconRect.size(),
                                                         type.color().color().resolved(appearance), ratio));

    // In a cell from x 0 the inset puts the icon at 4 to 19, so the text starts at 19 + 1 + 8 =
    // 28.
    const int textLeft = iconRect.right() + 1 + kNameIconGap;
    // A column narrower than the icon would give a negative width, hence the floor of 0.
    const int textWidth = qMax(0, cell.right() - textLeft);
    const QString detail = index.data(ActivitiesTableModel::DetailRole).toString();
    // Measured on the painter's device: a picture may not share the screen's resolution.
    painter->setFont(Font::Tokens::callout());
    const QFontMetrics detailMetrics = painter->fontMetrics();
    painter->setFont(option.font);
    const QFontMetrics nameMetrics = painter->fontMetrics();
    // With a name 17 high and a detail 14 high the block is 17 + 2 + 14 = 33; around a centre of
    // 21 it starts at 21 - 16 + 1 = 6. Without a detail, the name alone is centred.
    const int height = nameMetrics.height() + (detail.isEmpty() ? 0 : kNameLineGap + detailMetrics.height());
    int top = cell.center().y() - height / 2 + 1;

    painter->setPen(asColor(ColorToken::textPrimary).resolved(appearance));
    // Eliding in the middle keeps the end of a long name, and so its extension, in view.
    painter->drawText(QRect(textLeft, top, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(index.data().toString(), Qt::ElideMiddle, textWidth));
    if (!detail.isEmpty()) {
        top += nameMetrics.height() + kNameLineGap;
        // The name was drawn in the option's font, so the callout font that detailMetrics measured
        // is set again.
        painter->setFont(Font::Tokens::callout());
        painter->setPen(asColor(ColorToken::textTertiary).resolved(appearance));
        painter->drawText(QRect(textLeft, top, textWidth, detailMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          detailMetrics.elidedText(detail, Qt::ElideRight, textWidth));
    }
    painter->restore();
}

} // namespace Lumora
