#pragma once

#include <QWidget>

class QVBoxLayout;

namespace Lumora {

// One section of a form: an optional header above a rounded surface holding the section's
// rows. In a form of the grouped style the surface stands out on the form's background.
class FormSection : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPadding = 12;
    static constexpr int kRowSpacing = 8;

    // header may be null; the section takes it.
    FormSection(QWidget *header, QWidget *parent);

    // Where the section's rows go.
    QVBoxLayout *rows() const { return m_rows; }

private:
    QVBoxLayout *m_rows;
};

} // namespace Lumora
