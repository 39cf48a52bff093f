/*
 * Pairs each asking screen with a usage category and the start of its failure line, either of
 * which may be left out.
 */
#include "Lumora/Services/SynchroActionOrigin.h"

namespace Lumora {

SynchroActionOrigin SynchroActionOrigin::homeStatusCard()
{
    return {&MatomoUtils::EventCategory::homePage(), QStringLiteral("Failed to resume synchro: ")};
}

SynchroActionOrigin SynchroActionOrigin::pauseResumeButton()
{
    return {&MatomoUtils::EventCategory::startPauseButton(), QStringLiteral("Failed to toggle sync pause/resume: ")};
}

SynchroActionOrigin SynchroActionOrigin::blockingErrorPane(const MatomoUtils::EventCategory &category)
{
    // Only the category's address is kept, so the category must outlive the origin.
    return {&category, QString()};
}

SynchroActionOrigin SynchroActionOrigin::errorCell()
{
    return {nullptr, QString()};
}

} // namespace Lumora
