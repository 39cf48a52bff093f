#pragma once

#include <QPushButton>

namespace Lumora {

// The secondary button of the onboarding steps: no border, its text and image in the primary
// action colour.
class BorderlessButton : public QPushButton {
    Q_OBJECT

public:
    explicit BorderlessButton(QWidget *parent);
    BorderlessButton(const QString &title, QWidget *parent);

    // In the button's appearance now.
    QColor tintColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Lumora
