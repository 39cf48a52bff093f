#pragma once

#include <QColor>
#include <QWidget>

namespace Lumora {

// The disc behind a step number: a circle of `color` filling the widget's square.
class CircleBackground final : public QWidget {
    Q_OBJECT

public:
    CircleBackground(QColor color, QWidget *parent);

    const QColor &color() const { return m_color; }
    void setColor(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

} // namespace Lumora
