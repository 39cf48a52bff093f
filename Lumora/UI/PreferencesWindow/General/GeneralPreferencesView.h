#pragma once

#include "Platform/Reactive/Cancellable.h"

#include <QWidget>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class GeneralPreferencesHelpSection;
class GeneralPreferencesMiscSection;
class GeneralPreferencesVersionSection;
class PreferencesRepository;
class PreferencesViewModel;

// The General page: the version section, the switches and the help links, in a grouped form.
// Whether a staff user is signed in follows the view model's users.
class GeneralPreferencesView final : public QWidget {
    Q_OBJECT

public:
    GeneralPreferencesView(PreferencesRepository &repository, PreferencesViewModel &viewModel,
                           QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    bool containsStaffUser() const { return m_containsStaffUser; }
    GeneralPreferencesVersionSection *versionSection() const { return m_versionSection; }
    GeneralPreferencesMiscSection *miscSection() const { return m_miscSection; }
    GeneralPreferencesHelpSection *helpSection() const { return m_helpSection; }

private:
    bool m_containsStaffUser = false;
    GeneralPreferencesVersionSection *m_versionSection;
    GeneralPreferencesMiscSection *m_miscSection;
    GeneralPreferencesHelpSection *m_helpSection;
    Platform::Cancellable m_usersSubscription;
};

} // namespace Lumora
