#pragma once

#include <QWidget>

namespace Lumora {

// A short text on a small green rounded label.
class TagView : public QWidget {
    Q_OBJECT

public:
    TagView(const QString &text, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace Lumora
