#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace Lumora {

// The scrolling body of a configuration screen: a form in the grouped style whose sections go
// one under the other, as wide as the screen.
class SynchroConfigurationScroll : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kSectionSpacing = 20;

    explicit SynchroConfigurationScroll(QWidget *parent);

    // The sections' column; its parent widget is the form.
    QVBoxLayout *column() const { return m_column; }

private:
    QVBoxLayout *m_column;
};

} // namespace Lumora
