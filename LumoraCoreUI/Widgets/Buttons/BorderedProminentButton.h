#pragma once

#include <QPushButton>

namespace Lumora {

// The primary button of the onboarding steps: its title in the on-primary colour on a filled
// primary bezel; disabled, a dark title on a grey bezel. The colours are the button's own, so a
// new title keeps them.
class BorderedProminentButton : public QPushButton {
    Q_OBJECT

public:
    explicit BorderedProminentButton(QWidget *parent);
    BorderedProminentButton(const QString &title, QWidget *parent);

    // In the button's appearance now.
    QColor bezelColor() const;
    QColor titleColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Lumora
