/*
 * Reduces the engine's update states to the eight the application shows. The numbers 0 to 9 have
 * rows in the table, where 2 and 3 share one case and 0 and 9 another, so the engine's number
 * cannot be recovered from a converted state.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIUpdateState.h"

#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueMapping.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

// The engine has two values each for "available" and "up to date".
constexpr std::array<CaseRow<UIUpdateState::Value>, 10> kUpdateStateCases{{
    {UIUpdateState::upToDate, "upToDate", 0},
    {UIUpdateState::checking, "checking", 1},
    {UIUpdateState::available, "available", 2},
    {UIUpdateState::available, "available", 3},
    {UIUpdateState::downloading, "downloading", 4},
    {UIUpdateState::ready, "ready", 5},
    {UIUpdateState::checkError, "checkError", 6},
    {UIUpdateState::downloadError, "downloadError", 7},
    {UIUpdateState::updateError, "updateError", 8},
    {UIUpdateState::upToDate, "upToDate", 9},
}};

// These numbers have no case: they are reported with their own texts and become upToDate, the
// fallback the constructor passes.
constexpr std::array<ReportedEngineValue, 2> kUpdateStateReported{{
    {10, "UIUpdateState init received LMC.UpdateState.Unknown case"},
    {11, "UIUpdateState init received LMC.UpdateState.EnumEnd case"},
}};

// This one ends in "default", unlike the other conversions' "case".
constexpr const char *kUpdateStateUnknownReport = "UIUpdateState init received @unknown default";

} // namespace

UIUpdateState::UIUpdateState(LMC::UpdateState engineValue, QuorvantixDI::SimpleResolvable &container)
    : m_value(caseOfEngineValue(Lumora::rawValue(engineValue), kUpdateStateCases, kUpdateStateReported,
                                kUpdateStateUnknownReport, upToDate, container))
{
}

bool UIUpdateState::isUpdateAvailable() const
{
    // A failed download or update does not count, so the answer turns from true to false when
    // downloading becomes downloadError.
    return m_value == available || m_value == downloading || m_value == ready;
}

} // namespace Lumora
