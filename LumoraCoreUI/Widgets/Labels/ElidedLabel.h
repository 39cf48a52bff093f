#pragma once

#include <QLabel>

namespace Lumora {

// One line of text that is cut with an ellipsis where the row gives it less room than it wants,
// never drawn past its edge; given the width it asks for, it is never cut. The whole text stays
// its accessible name and its tooltip. An emphasised piece (a path inside a sentence) is drawn
// bold and is the part that is cut, so the words around it stay readable.
class ElidedLabel final : public QLabel {
    Q_OBJECT

public:
    ElidedLabel(Qt::TextElideMode mode, QWidget *parent);

    // The text, with the first occurrence of the piece emphasised (none when it is empty).
    void setFullText(const QString &text, const QString &emphasised);
    void setFullText(const QString &text);
    // What the tooltip, and once the text is cut the accessible name, give in full when that is
    // more than the text shown (the path of a shown name); the text itself when empty.
    void setWholeText(const QString &whole);
    const QString &fullText() const { return m_full; }
    bool isElided() const { return m_elided; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void elidedChanged(bool elided);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();

    Qt::TextElideMode m_mode;
    QString m_full;
    QString m_emphasised;
    QString m_whole;
    bool m_elided = false;
};

} // namespace Lumora
