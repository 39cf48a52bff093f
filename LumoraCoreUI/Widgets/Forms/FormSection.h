#pragma once

#include "LumoraCoreUI/Tokens/AppRadius.h"

#include <QWidget>

class QVBoxLayout;

namespace Lumora {

// One section of a form: an optional header above a rounded surface of the primary colour
// holding the section's rows, so that it stands out on the form's secondary background.
class FormSection : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPadding = 12;
    static constexpr int kRowSpacing = 8;
    static constexpr int kCornerRadius = AppRadius::radius8;

    // header may be null; the section takes it.
    FormSection(QWidget *header, QWidget *parent);

    // Where the section's rows go, top to bottom.
    QVBoxLayout *rows() const { return m_rows; }

private:
    QVBoxLayout *m_rows;
};

} // namespace Lumora
