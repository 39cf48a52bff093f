/*
 * Paints an icon and a title directly, without child widgets. sizeHint and paintEvent use the same
 * icon side and spacing, so a change to the layout must be made in both.
 */
#include "LumoraCoreUI/Widgets/Labels/AssetLabel.h"

#include <QPainter>

#include <algorithm>

namespace Lumora {

AssetLabel::AssetLabel(const QString &title, ImageAsset resource, QWidget *parent)
    : QWidget(parent), m_title(title), m_resource(std::move(resource))
{
    setObjectName(QStringLiteral("AssetLabel"));
    setAccessibleName(title);
}

QSize AssetLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A title 50 wide asks for 16 + 6 + 50 = 72.
    return {kIconSide + kSpacing + metrics.horizontalAdvance(m_title), std::max(kIconSide, metrics.height())};
}

void AssetLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_resource.swiftUIImage().paint(&painter, QRect(0, (height() - kIconSide) / 2, kIconSide, kIconSide));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(kIconSide + kSpacing, 0, 0, 0),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_title);
}

} // namespace Lumora
