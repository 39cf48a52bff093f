/*
 * Moves one boolean between the page, the settings observer and the repository. The user's
 * changes, the observer's news and rollbacks meet in setAllowTracking, which announces the value
 * and hands it to the write-through. Comparing with storedValue() tells a user's change from the
 * others.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesDetailViewModel.h"

#include "Lumora/Observers/ObservedSettings.h"
#include "Lumora/UI/PreferencesWindow/Data/UpdateRepositoryValue.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// storedValue() reads m_item and m_settings, so both must stay declared before m_lastStored.
DataManagementPreferencesDetailViewModel::DataManagementPreferencesDetailViewModel(
    QuorvantixDI::SimpleResolvable &container, DataManagementItem item, PreferencesRepository &repository,
    QObject *parent)
    : QObject(parent), m_item(item), m_repository(repository), m_matomo(container.resolve<MatomoUtils>()),
      m_settings(new ObservedSettings(*container.resolve<SettingsObserving>(), this)), m_lastStored(storedValue())
{
    setAllowTracking(m_lastStored);
    connect(m_settings, &ObservedSettings::changed, this, [this] {
        // Only a change of this service's own setting moves the switch.
        const bool stored = storedValue();
        // If the setting is stored as off and the user has just switched it on, news about another
        // setting finds false equal to false here and leaves the pending choice alone.
        if (stored == m_lastStored)
            return;
        m_lastStored = stored;
        setAllowTracking(stored);
    });
}

bool DataManagementPreferencesDetailViewModel::storedValue() const
{
    return m_settings->value().*setting(m_item);
}

void DataManagementPreferencesDetailViewModel::setAllowTracking(bool value)
{
    if (value == m_allowTracking)
        return;
    m_allowTracking = value;
    Q_EMIT changed();
    updateRepositoryValue(
        allowTrackingBinding(), setting(m_item), value, m_repository,
        std::function<bool()>([self = QPointer(this), repository = QPointer(&m_repository), item = m_item] {
            // The write may ask after this object is gone, hence the guarded pointer and the item
            // captured by value.
            if (self)
                return self->storedValue();
            return repository->parametersInfo().*setting(item);
        }));
    // Recorded before the write leaves, so switching analytics off still sends its own event.
    if (value != storedValue())
        m_matomo->track(MatomoUtils::EventCategory::advancedSettingsPage(), MatomoUtils::UserAction::click,
                        matomoName(m_item), value);
}

Binding<bool> DataManagementPreferencesDetailViewModel::allowTrackingBinding()
{
    return Binding<bool>(
        this, [this] { return m_allowTracking; }, [this](const bool &value) { setAllowTracking(value); });
}

} // namespace Lumora
