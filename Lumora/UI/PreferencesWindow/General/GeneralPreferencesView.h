#pragma once

#include <QWidget>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class GeneralPreferencesHelpSection;
class GeneralPreferencesMiscSection;
class GeneralPreferencesVersionSection;
class GeneralPreferencesViewModel;
class PreferencesRepository;
class PreferencesViewModel;

// The General page: the version section, the switches and the help links, in a grouped form,
// bound to the page's model (its writes, rollbacks and events).
class GeneralPreferencesView final : public QWidget {
    Q_OBJECT

public:
    GeneralPreferencesView(PreferencesRepository &repository, PreferencesViewModel &viewModel,
                           QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    bool containsStaffUser() const;
    GeneralPreferencesViewModel *model() const { return m_model; }
    GeneralPreferencesVersionSection *versionSection() const { return m_versionSection; }
    GeneralPreferencesMiscSection *miscSection() const { return m_miscSection; }
    GeneralPreferencesHelpSection *helpSection() const { return m_helpSection; }

private:
    GeneralPreferencesViewModel *m_model;
    GeneralPreferencesVersionSection *m_versionSection;
    GeneralPreferencesMiscSection *m_miscSection;
    GeneralPreferencesHelpSection *m_helpSection;
};

} // namespace Lumora
