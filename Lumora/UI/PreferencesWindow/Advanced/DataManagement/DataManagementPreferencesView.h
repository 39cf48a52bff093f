#pragma once

#include <QWidget>

class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The data-sharing index: the privacy statement with a link to the source code, then one row per
// service.
class DataManagementPreferencesView final : public QWidget {
    Q_OBJECT

public:
    DataManagementPreferencesView(QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    QPushButton *sourceCodeLink() const { return m_sourceCodeLink; }

private:
    QPushButton *m_sourceCodeLink;
};

} // namespace Lumora
