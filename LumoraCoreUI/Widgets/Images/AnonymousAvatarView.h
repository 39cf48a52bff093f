#pragma once

#include <QWidget>

namespace Lumora {

// The placeholder picture of a user without one: a small person glyph inside a thin ring.
// Widgets cannot draw past their bounds, so the view is the ring's 24 × 24 box and the glyph
// sits 4 points in on every side.
class AnonymousAvatarView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kImageSide = 16;
    static constexpr int kRingSide = 24;

    explicit AnonymousAvatarView(QWidget *parent);

    QRect imageRect() const;
    QRectF ringRect() const;

    QSize sizeHint() const override { return {kRingSide, kRingSide}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Lumora
