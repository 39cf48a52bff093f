#pragma once

#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;

namespace Lumora {

class PlatformFeatures;

// The numbered circle of a permission instruction: the step number on a 20 × 20 circle drawn at
// the view's origin, in the ink that reads on the circle. Until a colour is set it is the primary
// action colour of the view's appearance (the security colour the number was first drawn on
// carries no ink at 4.5:1).
class StepCircleView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 20;

    StepCircleView(int step, std::shared_ptr<const PlatformFeatures> features, QWidget *parent);

    int step() const { return m_step; }
    void setStep(int step);
    QColor color() const;
    void setColor(QColor color);

    QLabel *stepLabel() const { return m_stepLabel; }
    QRectF circleRect() const { return QRectF(0, 0, kSide, kSide); }

    QSize sizeHint() const override { return {kSide, kSide}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateInk();

    int m_step;
    std::optional<QColor> m_color;
    std::shared_ptr<const PlatformFeatures> m_features;
    QLabel *m_stepLabel;
};

} // namespace Lumora
