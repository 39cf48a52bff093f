#pragma once

#include <QAbstractButton>
#include <QIcon>

class QLabel;

namespace Lumora {

class TagView;

// One strategy of the batch page on a rounded box: a badge, the title (with the "Recommended" tag
// on the best option) and the description. Checkable and auto-exclusive, so the options form one
// radio group that the arrow keys walk.
class StrategyView : public QAbstractButton {
    Q_OBJECT

public:
    StrategyView(QIcon icon, const QString &title, const QString &description, bool isBestOption,
                 const QString &recommendedText, QWidget *parent);

    QLabel *titleLabel() const { return m_title; }
    QLabel *descriptionLabel() const { return m_description; }
    // None unless it is the best option.
    TagView *tag() const { return m_tag; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_description;
    TagView *m_tag = nullptr;
};

} // namespace Lumora
