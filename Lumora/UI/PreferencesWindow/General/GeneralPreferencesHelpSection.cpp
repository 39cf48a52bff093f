#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesHelpSection.h"

#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Widgets/Forms/LabeledContent.h"
#include "Platform/Workspace/URLOpening.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace

GeneralPreferencesHelpSection::GeneralPreferencesHelpSection(std::shared_ptr<MatomoUtils> matomo,
                                                             std::shared_ptr<Platform::URLOpening> opener, QUrl helpURL,
                                                             QString feedbackURL,
                                                             std::function<void(const QString &)> logWarning,
                                                             const LumoraLocalizable &texts, QWidget *parent)
    : FormSection(parent), m_matomo(std::move(matomo)), m_opener(std::move(opener)),
      m_helpdesk(new QPushButton(texts.buttonHelpdesk(), this)),
      m_feedback(new QPushButton(texts.buttonFeedback(), this))
{
    setObjectName(QStringLiteral("GeneralPreferencesHelpSection"));
    m_helpdesk->setObjectName(QStringLiteral("buttonHelpdesk"));
    m_helpdesk->setAccessibleName(texts.buttonHelpdesk());
    m_feedback->setObjectName(QStringLiteral("buttonFeedback"));
    m_feedback->setAccessibleName(texts.buttonFeedback());

    connect(m_helpdesk, &QPushButton::clicked, this, [this, helpURL] {
        record(QStringLiteral("openSupportWeb"));
        if (m_opener)
            m_opener->open(helpURL);
    });
    const QUrl feedback(feedbackURL, QUrl::StrictMode);
    connect(m_feedback, &QPushButton::clicked, this, [this, feedback, logWarning] {
        record(QStringLiteral("openFeedbackWeb"));
        // The address is a text of the translations: anything but a web address stays unopened.
        if (!isWebAddress(feedback)) {
            if (logWarning)
                logWarning(kInvalidFeedbackURLLine);
            return;
        }
        if (m_opener)
            m_opener->open(feedback);
    });

    auto *help = new LabeledContent(texts.needHelpSetting(), m_helpdesk, this);
    help->setObjectName(QStringLiteral("needHelpSetting"));
    rows()->addWidget(help);
    auto *improve = new LabeledContent(texts.feedbackSetting(), m_feedback, this);
    improve->setObjectName(QStringLiteral("feedbackSetting"));
    rows()->addWidget(improve);
}

void GeneralPreferencesHelpSection::record(const QString &name) const
{
    if (m_matomo)
        m_matomo->track(MatomoUtils::EventCategory::generalSettingsPage(), MatomoUtils::UserAction::click, name);
}

} // namespace Lumora
