#pragma once

#include "Lumora/Routers/DataManagementItem.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"

#include <QObject>

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MatomoUtils;
class ObservedSettings;
class PreferencesRepository;

// One data-sharing service's "Allow tracking" switch. It follows the service's setting as the
// settings observer holds it; a change that differs from that setting is recorded at once and
// written on the next turn; a failed or skipped write puts the switch back to the observer's value.
// Whoever changes the switch goes through setAllowTracking, so following and rolling back record
// and write nothing. GUI thread only.
class DataManagementPreferencesDetailViewModel final : public QObject {
    Q_OBJECT

public:
    // Analytics and the settings observer come from the container; the repository is the window's.
    DataManagementPreferencesDetailViewModel(QuorvantixDI::SimpleResolvable &container, DataManagementItem item,
                                             PreferencesRepository &repository, QObject *parent);

    DataManagementItem item() const { return m_item; }
    bool allowTracking() const { return m_allowTracking; }
    void setAllowTracking(bool value);
    Binding<bool> allowTrackingBinding();
    // The service's setting as the observer holds it.
    bool storedValue() const;

Q_SIGNALS:
    void changed();

private:
    DataManagementItem m_item;
    PreferencesRepository &m_repository;
    std::shared_ptr<MatomoUtils> m_matomo;
    ObservedSettings *m_settings;
    bool m_allowTracking = false;
    bool m_lastStored;
};

} // namespace Lumora
