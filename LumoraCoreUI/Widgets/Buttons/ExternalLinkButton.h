#pragma once

#include <QAbstractButton>
#include <QIcon>

#include <functional>

class QLabel;

namespace Lumora {

// A full-width row that leaves the application: a leading icon, the title and a trailing
// arrow, on a rounded surface that dims while pressed.
class ExternalLinkButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal kPressedOpacity = 0.75;

    ExternalLinkButton(const QIcon &icon, const QString &title, std::function<void()> action, QWidget *parent);

    // The opacity the row is drawn with now.
    qreal currentOpacity() const { return isDown() ? kPressedOpacity : 1.0; }
    QLabel *titleLabel() const { return m_title; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
};

// An icon-only information button; its text names it for accessibility only.
class InformationButton : public QAbstractButton {
    Q_OBJECT

public:
    InformationButton(const QString &aboutText, std::function<void()> action, QWidget *parent);

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Lumora
