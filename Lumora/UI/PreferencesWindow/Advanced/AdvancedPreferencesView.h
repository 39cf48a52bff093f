#pragma once

#include <QWidget>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The Advanced index: one row per sub-page, in order; activating a row goes to its page
// (opening the sync rules is recorded).
class AdvancedPreferencesView final : public QWidget {
    Q_OBJECT

public:
    AdvancedPreferencesView(QuorvantixDI::SimpleResolvable &container, QWidget *parent);
};

} // namespace Lumora
