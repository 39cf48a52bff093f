#pragma once

#include <QPushButton>

namespace Lumora {

// A button whose one line of text is cut with an ellipsis where its row gives it less room than
// the text wants (a long path), never drawn past its edge. The whole text stays its accessible
// name and its tooltip.
class ElidedButton final : public QPushButton {
    Q_OBJECT

public:
    ElidedButton(Qt::TextElideMode mode, QWidget *parent);

    void setFullText(const QString &text);
    const QString &fullText() const { return m_full; }

    // As wide as the whole text; at least, an ellipsis.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QSize sizeFor(const QString &text) const;
    void elide();

    Qt::TextElideMode m_mode;
    QString m_full;
};

} // namespace Lumora
