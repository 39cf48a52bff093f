#pragma once

#include <QAbstractButton>

#include <functional>
#include <optional>

class QLabel;

namespace Lumora {

// A full-width row leading to a sub-page: the title, an optional secondary description under
// it and a trailing chevron. A click anywhere in the row navigates.
class FormNavigationCell : public QAbstractButton {
    Q_OBJECT

public:
    FormNavigationCell(const QString &title, std::optional<QString> description, std::function<void()> navigate,
                       QWidget *parent);
    FormNavigationCell(const QString &title, std::function<void()> navigate, QWidget *parent);

    QLabel *titleLabel() const { return m_title; }
    // Absent without a description: no empty second line is reserved.
    QLabel *descriptionLabel() const { return m_description; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_description = nullptr;
};

} // namespace Lumora
