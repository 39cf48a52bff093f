#pragma once

#include "LumoraResources/Assets/ImageAsset.h"

#include <QIcon>
#include <QImage>
#include <QPainter>

// Takes this library's compiled-in resources out of the process, as a build that forgot to
// package them would be. Only for death tests and their forked children.
inline void removeCompiledAssets()
{
    Q_CLEANUP_RESOURCE(LumoraAssets);
}

inline void restoreCompiledAssets()
{
    Q_INIT_RESOURCE(LumoraAssets);
}

namespace AssetTestSupport {

// The images that carry colours of their own; every other image is a tintable glyph.
inline bool isColourPicture(const QString &name)
{
    static const QStringList pictures{"lumora-app-icon", "matomo-logo", "sentry-logo", "mountains-trees-sun",
                                      "OnboardingGradient"};
    return pictures.contains(name);
}

inline QImage render(const QIcon &icon, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), size));
    return image;
}

// Paints the glyph's coverage in one colour, as a screen that tints a monochrome icon does.
inline QImage tinted(const QIcon &icon, QSize size, const QColor &tint)
{
    QImage image = render(icon, size);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    return image;
}

inline int visiblePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

} // namespace AssetTestSupport
