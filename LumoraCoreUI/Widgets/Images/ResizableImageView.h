#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace Lumora {

// How a picture is placed in bounds of another shape: scaled to cover them and cropped
// (aspect-fill), scaled to fit inside them (aspect-fit), or stretched.
enum class ImageGravity { resizeAspectFill, resizeAspect, resize };

// The part of a picture of `contents` size that aspect-fill shows in `bounds`: the largest
// centred rectangle of the bounds' shape.
QRectF aspectFillSourceRect(QSizeF contents, QSizeF bounds);

// Shows a picture rendered at the screen's pixel density and scaled to fill the view, cropped
// to its shape. The first picture fixes the rendering size (preferredRect, in points) unless
// the owner set it first; assigning no picture keeps the one shown.
class ResizableImageView : public QWidget {
    Q_OBJECT

public:
    // Pixels per point where the view is shown.
    using BackingScale = std::function<qreal(const QWidget &)>;

    ResizableImageView(QImage image, BackingScale backingScale, QWidget *parent);

    // The window's scale when the view has one, else the primary screen's, else 2.
    static BackingScale screenBackingScale();

    const QImage &image() const { return m_image; }
    void setImage(QImage image);

    const QRectF &preferredRect() const { return m_preferredRect; }
    // Takes effect at the next picture.
    void setPreferredRect(QRectF rect) { m_preferredRect = rect; }

    ImageGravity imageGravity() const { return m_imageGravity; }
    // Stored only: the placement is fixed when the view is made.
    void setImageGravity(ImageGravity gravity) { m_imageGravity = gravity; }

    // The bitmap shown now and how it is placed: what a layer would hold.
    const QImage &contents() const { return m_contents; }
    qreal contentsScale() const { return m_contentsScale; }
    ImageGravity contentsGravity() const { return m_contentsGravity; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render();

    QImage m_image;
    QRectF m_preferredRect;
    ImageGravity m_imageGravity = ImageGravity::resizeAspectFill;
    BackingScale m_backingScale;
    QImage m_contents;
    qreal m_contentsScale = 1;
    ImageGravity m_contentsGravity = ImageGravity::resizeAspectFill;
};

} // namespace Lumora
