#pragma once

#include "LumoraCoreUI/Utils/MatomoUtils.h"

#include <QString>

namespace Lumora {

// Who asks for a synchronisation action, and so what the action records and logs for it: the
// usage event's category (its name is the action's, "startSync" or "pauseSync"; none when the
// caller records an event of its own) and, for a failure, the line written at error level before
// the error's text (none: the request's own lines say enough).
class SynchroActionOrigin {
public:
    // The home page's status card ("Restart sync" of a paused synchronisation).
    static SynchroActionOrigin homeStatusCard();
    // The main window's toolbar button.
    static SynchroActionOrigin pauseResumeButton();
    // The blocking-error pane, under the category of its error's page.
    static SynchroActionOrigin blockingErrorPane(const MatomoUtils::EventCategory &category);
    // An error cell's repair button, which has recorded the error's own event already.
    static SynchroActionOrigin errorCell();

    // None when the caller records the usage event itself.
    const MatomoUtils::EventCategory *category() const { return m_category; }
    const QString &failureLine() const { return m_failureLine; }

private:
    SynchroActionOrigin(const MatomoUtils::EventCategory *category, QString failureLine)
        : m_category(category), m_failureLine(std::move(failureLine))
    {
    }

    const MatomoUtils::EventCategory *m_category;
    QString m_failureLine;
};

} // namespace Lumora
