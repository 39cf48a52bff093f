#pragma once

#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QUrl>

#include <functional>
#include <memory>

class QPushButton;

namespace Platform {
class URLOpening;
}

namespace Lumora {

class MatomoUtils;
class ServiceHosts;

// The General page's links to the support pages and to the feedback form, each recorded before
// the browser is asked to open it.
class GeneralPreferencesHelpSection final : public FormSection {
    Q_OBJECT

public:
    inline static const QString kInvalidFeedbackURLLine =
        QStringLiteral("The feedback form's address is not a web address; nothing is opened");

    GeneralPreferencesHelpSection(std::shared_ptr<MatomoUtils> matomo, std::shared_ptr<Platform::URLOpening> opener,
                                  QUrl helpURL, QString feedbackURL, std::function<void(const QString &)> logWarning,
                                  const LumoraLocalizable &texts, QWidget *parent);

    QPushButton *helpdeskButton() const { return m_helpdesk; }
    QPushButton *feedbackButton() const { return m_feedback; }

private:
    void record(const QString &name) const;

    std::shared_ptr<MatomoUtils> m_matomo;
    std::shared_ptr<Platform::URLOpening> m_opener;
    QPushButton *m_helpdesk;
    QPushButton *m_feedback;
};

} // namespace Lumora
