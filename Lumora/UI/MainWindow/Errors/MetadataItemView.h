#pragma once

#include <QWidget>

class QLabel;

namespace Lumora {

// One technical detail of an error: its label followed by ":", then its value, both verbatim.
class MetadataItemView : public QWidget {
    Q_OBJECT

public:
    MetadataItemView(const QString &label, const QString &value, QWidget *parent);

    QLabel *labelView() const { return m_label; }
    QLabel *valueView() const { return m_value; }

private:
    QLabel *m_label;
    QLabel *m_value;
};

} // namespace Lumora
