#pragma once

#include <QIcon>
#include <QWidget>

namespace Lumora {

enum class ColorToken;

// A monochrome symbol drawn in a colour token, in the appearance of the view's palette, centred
// at its own proportions in a square of the given side.
class SymbolView : public QWidget {
    Q_OBJECT

public:
    SymbolView(QIcon symbol, ColorToken token, int side, QWidget *parent);

    // The colour the symbol is drawn in now.
    QColor tint() const;
    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_symbol;
    ColorToken m_token;
    int m_side;
};

} // namespace Lumora
