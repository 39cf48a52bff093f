/*
 * Paints a tinted person glyph and then a ring around it, in a box of fixed size. The colours are
 * resolved from the widget's palette at each paint, so none are stored. The geometry comes from
 * the two constants, not from the view's actual size.
 */
#include "LumoraCoreUI/Widgets/Images/AnonymousAvatarView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>

namespace Lumora {

AnonymousAvatarView::AnonymousAvatarView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AnonymousAvatarView"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Decoration only: the row beside it says what it is.
    setAccessibleName(QString());
    setFocusPolicy(Qt::NoFocus);
}

QRect AnonymousAvatarView::imageRect() const
{
    // (24 - 16) / 2 gives 4, so the glyph covers 4 to 20 on both axes.
    const int inset = (kRingSide - kImageSide) / 2;
    return {inset, inset, kImageSide, kImageSide};
}

// The rectangle runs from 0.5 to 23.5, so a stroke of width 1 reaches exactly 0 and 24 and is not
// cut off.
QRectF AnonymousAvatarView::ringRect() const
{
    // The 1-point stroke is centred on the circle's edge, inside the box.
    return QRectF(0.5, 0.5, kRingSide - 1, kRingSide - 1);
}

void AnonymousAvatarView::paintEvent(QPaintEvent *)
{
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap person = tintedPixmap(LumoraResources::person().swiftUIImage(), QSize(kImageSide, kImageSide),
                                        asColor(ColorToken::textTertiary).resolved(appearance), devicePixelRatioF());
    // Without a glyph the ring is still drawn.
    if (!person.isNull())
        painter.drawPixmap(imageRect(), person);
    painter.setPen(QPen(asColor(ColorToken::surfaceQuaternary).resolved(appearance), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ringRect());
}

} // namespace Lumora
