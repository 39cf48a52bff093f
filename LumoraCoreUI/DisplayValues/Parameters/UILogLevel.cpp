/*
 * Converts the logging level between the engine's number, its case name and the text of a picker.
 * The engine and name conversions share one table, while allCases and label name the levels
 * themselves, so a new level has to be added in each place. An engine value without a level is
 * reported and becomes info.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UILogLevel.h"

#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueMapping.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

// The first two rows are out of numeric order: info is 1 and debug 0 for the engine, the reverse
// of their positions in the enumeration. Casting a Value straight to an engine level would
// therefore swap them.
constexpr std::array<CaseRow<UILogLevel::Value>, 5> kLogLevelCases{{
    {UILogLevel::info, "info", 1},
    {UILogLevel::debug, "debug", 0},
    {UILogLevel::warning, "warning", 2},
    {UILogLevel::error, "error", 3},
    {UILogLevel::fatal, "fatal", 4},
}};

constexpr std::array<ReportedEngineValue, 1> kLogLevelReported{{
    {5, "UILogLevel init received LMC.LogLevel.EnumEnd case"},
}};

constexpr const char *kLogLevelUnknownReport = "UILogLevel init received @unknown case";

} // namespace

// Raw 0 gives debug, not the default; raw 5 is reported as the end marker and raw 6 as unknown,
// and both give info.
UILogLevel::UILogLevel(LMC::LogLevel engineValue, QuorvantixDI::SimpleResolvable &container)
    : m_value(caseOfEngineValue(Lumora::rawValue(engineValue), kLogLevelCases, kLogLevelReported,
                                kLogLevelUnknownReport, info, container))
{
}

std::optional<UILogLevel> UILogLevel::fromRawValue(const QString &rawValue)
{
    if (const auto found = caseWithRawValue(rawValue, kLogLevelCases))
        return UILogLevel(*found);
    return std::nullopt;
}

const std::array<UILogLevel, 5> &UILogLevel::allCases()
{
    static constexpr std::array<UILogLevel, 5> cases{info, debug, warning, error, fatal};
    return cases;
}

QString UILogLevel::rawValue() const
{
    return rawValueOf(m_value, kLogLevelCases);
}

QString UILogLevel::label(const LumoraLocalizable &texts) const
{
    switch (m_value) {
    case info:
        return texts.logLevelInfo();
    case debug:
        return texts.logLevelDebug();
    case warning:
        return texts.logLevelWarning();
    case error:
        return texts.logLevelError();
    case fatal:
        return texts.logLevelFatal();
    }
    // Reached only when m_value is none of the five levels.
    return {};
}

LMC::LogLevel UILogLevel::toLMCLogLevel() const
{
    return LMC::LogLevel{engineValueOf(m_value, kLogLevelCases)};
}

} // namespace Lumora
