#pragma once

#include <QWidget>

namespace Lumora {

class RedactableLabel;

// One metadata row of a version card: the label in the tertiary colour, then the value taking
// the rest of the width, trailing-aligned. Both are plain text.
class InfoLabel : public QWidget {
    Q_OBJECT

public:
    InfoLabel(const QString &label, const QString &value, QWidget *parent);

    RedactableLabel *labelView() const { return m_label; }
    RedactableLabel *valueView() const { return m_value; }
    void setRedacted(bool redacted);

private:
    RedactableLabel *m_label;
    RedactableLabel *m_value;
};

} // namespace Lumora
