#pragma once

#include <QPushButton>

class QPainter;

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
    QColor bezelColor() const { return bezelColor(*this); }
    QColor titleColor() const { return titleColor(*this); }

    // The prominent look, for another button that draws itself so (a loading one, say): the
    // colours for its state and appearance, and its bezel with the focus ring.
    static QColor bezelColor(const QPushButton &button);
    static QColor titleColor(const QPushButton &button);
    static void paintBezel(QPainter &painter, const QPushButton &button);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Lumora
