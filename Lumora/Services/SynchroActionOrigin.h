#pragma once

#include "LumoraCoreUI/Utils/MatomoUtils.h"

#include <QString>

namespace Lumora {

// Who asks for a synchronisation action, and so what the action records and logs for it: the
// usage event's category (its name is the action's, "startSync" or "pauseSync") and, for a
// failure, the line written at error level before the error's text (none: the request's own
// lines say enough).
class SynchroActionOrigin {
public:
    // The home page's status card ("Restart sync" of a paused synchronisation).
    static SynchroActionOrigin homeStatusCard();
    // The main window's toolbar button.
    static SynchroActionOrigin pauseResumeButton();
    // The blocking-error pane, under the category of its error's page.
    static SynchroActionOrigin blockingErrorPane(const MatomoUtils::EventCategory &category);

    const MatomoUtils::EventCategory &category() const { return *m_category; }
    const QString &failureLine() const { return m_failureLine; }

private:
    SynchroActionOrigin(const MatomoUtils::EventCategory &category, QString failureLine)
        : m_category(&category), m_failureLine(std::move(failureLine))
    {
    }

    const MatomoUtils::EventCategory *m_category;
    QString m_failureLine;
};

} // namespace Lumora
