#pragma once

#include "LumoraResources/Assets/DynamicColor.h"

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <memory>

namespace Lumora {

class PlatformFeatures;

// A coloured rounded square with a white symbol, and optionally a small warning dot in its
// top-trailing corner. The dot never changes the badge's size.
class BadgeView : public QWidget {
    Q_OBJECT

public:
    struct Style {
        qreal iconSize = 16;
        qreal squareSize = 24;
        qreal radius = 6;
    };

    static constexpr qreal kErrorDotSide = 8;

    BadgeView(QIcon image, QColor color, Style style, bool showErrorDot,
              std::shared_ptr<const PlatformFeatures> features, QWidget *parent);
    // A light and dark pair, drawn in the appearance of the badge's palette.
    BadgeView(QIcon image, DynamicColor color, Style style, bool showErrorDot,
              std::shared_ptr<const PlatformFeatures> features, QWidget *parent);

    bool showsErrorDot() const { return m_showErrorDot; }
    // Where the dot is drawn: 1 point in from the trailing edge, 2 down from the top.
    QRectF errorDotRect() const;
    QRectF iconRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_image;
    DynamicColor m_color;
    Style m_style;
    bool m_showErrorDot;
    std::shared_ptr<const PlatformFeatures> m_features;
};

} // namespace Lumora
