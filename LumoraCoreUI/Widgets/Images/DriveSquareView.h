#pragma once

#include "LumoraCoreUI/Tokens/AppRadius.h"
#include <QColor>
#include <QWidget>

#include <memory>

namespace Lumora {

class PlatformFeatures;

// The drive-colour square of a drive-selection row: the white drive glyph on a rounded square
// of the drive's colour, filling the view's bounds (20 × 20 by default).
class DriveSquareView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 20;
    static constexpr int kGlyphSide = 12;
    static constexpr qreal kRadius = AppRadius::radius4;

    DriveSquareView(QColor color, std::shared_ptr<const PlatformFeatures> features, QWidget *parent);

    const QColor &color() const { return m_color; }
    QRect glyphRect() const;

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    std::shared_ptr<const PlatformFeatures> m_features;
};

} // namespace Lumora
