/*
 * Lays out two labelled rows, each with one button, and forwards their clicks to the page's model.
 * The section keeps no state beyond the buttons and holds the model weakly, so it may outlive it.
 */
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesHelpSection.h"

#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesViewModel.h"
#include "LumoraCoreUI/Widgets/Forms/LabeledContent.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

GeneralPreferencesHelpSection::GeneralPreferencesHelpSection(GeneralPreferencesViewModel &model,
                                                             const LumoraLocalizable &texts, QWidget *parent)
    : FormSection(parent), m_helpdesk(new QPushButton(texts.buttonHelpdesk(), this)),
      m_feedback(new QPushButton(texts.buttonFeedback(), this))
{
    setObjectName(QStringLiteral("GeneralPreferencesHelpSection"));
    m_helpdesk->setObjectName(QStringLiteral("buttonHelpdesk"));
    m_helpdesk->setAccessibleName(texts.buttonHelpdesk());
    m_feedback->setObjectName(QStringLiteral("buttonFeedback"));
    m_feedback->setAccessibleName(texts.buttonFeedback());

    // The connections below use this section as their context, so they are not cut when the model
    // is destroyed. The lambdas copy this QPointer, which then turns null, and a click does
    // nothing.
    const QPointer<GeneralPreferencesViewModel> guarded(&model);
    connect(m_helpdesk, &QPushButton::clicked, this, [guarded] {
        if (guarded)
            guarded->openHelpdesk();
    });
    connect(m_feedback, &QPushButton::clicked, this, [guarded] {
        if (guarded)
            guarded->openFeedback();
    });

    // LabeledContent takes the button as its content, so the row is what goes into the section's
    // layout, not the button itself.
    auto *help = new LabeledContent(texts.needHelpSetting(), m_helpdesk, this);
    help->setObjectName(QStringLiteral("needHelpSetting"));
    rows()->addWidget(help);
    auto *improve = new LabeledContent(texts.feedbackSetting(), m_feedback, this);
    improve->setObjectName(QStringLiteral("feedbackSetting"));
    rows()->addWidget(improve);
}

} // namespace Lumora
