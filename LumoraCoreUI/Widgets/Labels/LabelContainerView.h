#pragma once

#include <QWidget>

class QLabel;

namespace Lumora {

// A title over a secondary description, filling the row's width. Both always show.
class LabelContainerView : public QWidget {
    Q_OBJECT

public:
    LabelContainerView(const QString &title, const QString &description, QWidget *parent);

    QLabel *titleLabel() const { return m_title; }
    QLabel *descriptionLabel() const { return m_description; }

private:
    QLabel *m_title;
    QLabel *m_description;
};

} // namespace Lumora
