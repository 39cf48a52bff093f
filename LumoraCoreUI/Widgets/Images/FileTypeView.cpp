/*
 * Paints a file type's icon, tinted for the widget's current palette and fitted to its bounds.
 */
#include "LumoraCoreUI/Widgets/Images/FileTypeView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>

#include <cmath>

namespace Lumora {

FileTypeView::FileTypeView(FileTypeRepresentation fileTypeRepresentation, QWidget *parent)
    : QWidget(parent), m_fileTypeRepresentation(std::move(fileTypeRepresentation))
{
    setObjectName(QStringLiteral("FileTypeView"));
}

QColor FileTypeView::tint() const
{
    return m_fileTypeRepresentation.color().swiftUIColor().resolved(PaletteAppearanceProvider::appearanceOf(palette()));
}

void FileTypeView::paintEvent(QPaintEvent *)
{
    const QIcon icon = m_fileTypeRepresentation.icon().swiftUIImage();
    // The icon is asked for its size only to learn its proportions. An empty answer falls back to
    // the widget's own size.
    const QSize natural = icon.actualSize(QSize(256, 256));
    const QRectF drawn = resizableAt(natural.isEmpty() ? QSizeF(size()) : QSizeF(natural), QRectF(rect()));
    // Rounded up so that a fractional size such as 15.2 gets 16 points, not fewer than it covers.
    const QSize side(int(std::ceil(drawn.width())), int(std::ceil(drawn.height())));
    const QPixmap pixmap = tintedPixmap(icon, side, tint(), devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Source rectangles count the pixmap's own pixels, so its full size is used whatever its
    // density.
    painter.drawPixmap(drawn, pixmap, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
}

} // namespace Lumora
