#pragma once

#include <QWidget>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The synchronisation rules index: one row per kind of rule, leading to that kind's page.
class SynchroRulesPreferencesView final : public QWidget {
    Q_OBJECT

public:
    SynchroRulesPreferencesView(QuorvantixDI::SimpleResolvable &container, QWidget *parent);
};

} // namespace Lumora
