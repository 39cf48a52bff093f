#pragma once

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace Lumora {

// One section of a settings form: an optional header above a rounded surface holding the rows,
// an optional footer below it. The surface takes the palette's base colour, so it stands out on
// a grouped form's background in either appearance.
class FormSection : public QWidget {
    Q_OBJECT

public:
    explicit FormSection(QWidget *parent);

    // Each is placed once; the section takes ownership.
    void setHeader(QWidget *header);
    void addRow(QWidget *row);
    void setFooter(QWidget *footer);

    QWidget *surface() const { return m_surface; }

private:
    QVBoxLayout *m_column;
    QWidget *m_surface;
    QVBoxLayout *m_rows;
};

// A form filling its page: the sections in a column at the top, in the grouped style, inside
// a frameless scroll area that only scrolls vertically. Returns the column to add sections to.
QVBoxLayout *addScrollingForm(QWidget *page);

} // namespace Lumora
