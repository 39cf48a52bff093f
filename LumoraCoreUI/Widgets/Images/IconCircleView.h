#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <memory>
#include <optional>

namespace Lumora {

class PlatformFeatures;

// The icon circle of a permission instruction: a white glyph centred on a 20 × 20 circle drawn
// at the view's origin, whatever the view's size. Until a colour is set it is the security
// status colour of the view's appearance.
class IconCircleView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 20;
    static constexpr int kGlyphSide = 12;

    IconCircleView(QIcon icon, std::shared_ptr<const PlatformFeatures> features, QWidget *parent);

    QColor color() const;
    void setColor(QColor color);
    const QIcon &icon() const { return m_icon; }

    QRectF circleRect() const { return QRectF(0, 0, kSide, kSide); }
    QRect glyphRect() const;

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_icon;
    std::optional<QColor> m_color;
    std::shared_ptr<const PlatformFeatures> m_features;
};

} // namespace Lumora
