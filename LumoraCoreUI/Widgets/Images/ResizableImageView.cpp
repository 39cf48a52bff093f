/*
 * Scales a picture once into a bitmap at the screen's density, then paints that bitmap with the
 * placement fixed at construction. The constructor and setImage both go through render, which
 * fills m_contents, and paintEvent draws from m_contents alone. When render returns early, the
 * previous bitmap stays on screen.
 */
#include "LumoraCoreUI/Widgets/Images/ResizableImageView.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace Lumora {

QRectF aspectFillSourceRect(QSizeF contents, QSizeF bounds)
{
    // Guards the divisions below against a zero size.
    if (contents.isEmpty() || bounds.isEmpty())
        return {};
    // The larger ratio covers both sides. For 400 × 200 in 100 × 100 the ratios are 0.25 and 0.5,
    // so 0.5 shows a 200 × 200 part starting at (100, 0).
    const qreal scale = std::max(bounds.width() / contents.width(), bounds.height() / contents.height());
    const QSizeF shown(bounds.width() / scale, bounds.height() / scale);
    return {QPointF((contents.width() - shown.width()) / 2, (contents.height() - shown.height()) / 2), shown};
}

namespace {

QRectF placedRect(ImageGravity gravity, QSizeF contents, const QRectF &bounds)
{
    // Aspect-fill also takes the whole bounds, because its cropping is done in the source
    // rectangle.
    if (gravity != ImageGravity::resizeAspect)
        return bounds;
    QSizeF fitted = contents;
    fitted.scale(bounds.size(), Qt::KeepAspectRatio);
    return {bounds.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted};
}

} // namespace

ResizableImageView::ResizableImageView(QImage image, BackingScale backingScale, QWidget *parent)
    : QWidget(parent), m_image(std::move(image)), m_backingScale(std::move(backingScale))
{
    // The placement and density are those of creation, as with a layer set up once.
    m_contentsGravity = m_imageGravity;
    m_contentsScale = m_backingScale(*this);
    render();
}

ResizableImageView::BackingScale ResizableImageView::screenBackingScale()
{
    return [](const QWidget &widget) -> qreal {
        // A window handle exists only once the native window has been created, so a view made
        // earlier uses the primary screen.
        if (const QWidget *window = widget.window(); window && window->windowHandle())
            return window->windowHandle()->devicePixelRatio();
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return screen->devicePixelRatio();
        return 2;
    };
}

void ResizableImageView::setImage(QImage image)
{
    m_image = std::move(image);
    render();
}

void ResizableImageView::render()
{
    if (m_image.isNull())
        return;
    // Only the first picture sets the size. Later ones are stretched to it, since the scaling
    // below ignores their proportions.
    if (m_preferredRect.isNull())
        m_preferredRect = QRectF(QPointF(0, 0), m_image.deviceIndependentSize());
    // Asked again for each picture, so it can differ from m_contentsScale, which keeps the value
    // from creation.
    const qreal scale = m_backingScale(*this);
    const QSize pixels(int(std::lround(m_preferredRect.width() * scale)),
                       int(std::lround(m_preferredRect.height() * scale)));
    if (pixels.isEmpty())
        return;
    QImage bitmap = m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (bitmap.isNull())
        return;
    bitmap.setDevicePixelRatio(scale);
    m_contents = std::move(bitmap);
    update();
}

void ResizableImageView::paintEvent(QPaintEvent *)
{
    if (m_contents.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The contents are masked to the bounds.
    painter.setClipRect(rect());
    // QImage::size counts pixels, the unit drawImage expects for its source rectangle.
    const QSizeF pixels = m_contents.size();
    const QRectF source = m_contentsGravity == ImageGravity::resizeAspectFill
                              ? aspectFillSourceRect(pixels, QSizeF(size()))
                              : QRectF(QPointF(0, 0), pixels);
    painter.drawImage(placedRect(m_contentsGravity, pixels, QRectF(rect())), m_contents, source);
}

} // namespace Lumora
