#pragma once

#include "LumoraCoreUI/Tokens/AppRadius.h"

#include <QScrollArea>

class QVBoxLayout;

namespace Lumora {

// One section of a form: an optional header above a rounded surface of the primary colour
// holding the section's rows, so that it stands out on the form's secondary background, and an
// optional footer below it.
class FormSection : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPadding = 12;
    static constexpr int kRowSpacing = 8;
    static constexpr int kCornerRadius = AppRadius::radius8;

    explicit FormSection(QWidget *parent);

    // Each is placed once; the section takes ownership.
    void setHeader(QWidget *header);
    void addRow(QWidget *row);
    void setFooter(QWidget *footer);

    // Where the section's rows go, top to bottom.
    QVBoxLayout *rows() const { return m_rows; }
    QWidget *surface() const { return m_surface; }

private:
    QVBoxLayout *m_column;
    QWidget *m_surface;
    QVBoxLayout *m_rows;
};

// A form in the grouped style whose sections go one under the other, as wide as the area, in a
// frameless scroll area that only scrolls vertically.
class ScrollingForm : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kSectionSpacing = 16;

    explicit ScrollingForm(QWidget *parent);

    // The sections' column; its parent widget is the form.
    QVBoxLayout *column() const { return m_column; }

private:
    QVBoxLayout *m_column;
};

// A scrolling form filling its page. Returns the column to add sections to.
QVBoxLayout *addScrollingForm(QWidget *page);

} // namespace Lumora
