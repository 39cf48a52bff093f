#pragma once

#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

class QPushButton;

namespace Lumora {

class GeneralPreferencesViewModel;

// The General page's links to the support pages and to the feedback form; the page's model
// records and opens them.
class GeneralPreferencesHelpSection final : public FormSection {
    Q_OBJECT

public:
    GeneralPreferencesHelpSection(GeneralPreferencesViewModel &model, const LumoraLocalizable &texts, QWidget *parent);

    QPushButton *helpdeskButton() const { return m_helpdesk; }
    QPushButton *feedbackButton() const { return m_feedback; }

private:
    QPushButton *m_helpdesk;
    QPushButton *m_feedback;
};

} // namespace Lumora
