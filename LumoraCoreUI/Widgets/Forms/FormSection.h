#pragma once

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"

#include <QWidget>

class QVBoxLayout;

namespace Lumora {

// A section of a grouped form: its rows stacked on a rounded surface of the primary colour,
// padded, so that it stands out on the form's secondary background.
class FormSection : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPadding = AppPadding::padding16;
    static constexpr int kRowSpacing = AppPadding::padding12;
    static constexpr int kCornerRadius = AppRadius::radius12;

    explicit FormSection(QWidget *parent);

    // Where the section's rows go, top to bottom.
    QVBoxLayout *rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_rows;
};

} // namespace Lumora
