/*
 * Carries the application language between the engine's number, its case name and the text of a
 * picker. The conversions to and from the engine and the name lookups all search kCases, while
 * allCases and label list the languages separately, so a new language has to be added in each
 * place. An engine number without a row is reported and becomes system.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIAppLanguage.h"

#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueMapping.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

// Rows are found by value, so they need not follow the engine's numbers: french is 2 and english
// 1. The first row also supplies the engine value for a case that has no row.
constexpr std::array<CaseRow<UIAppLanguage::Value>, 6> kCases{{
    {UIAppLanguage::system, "system", 0},
    {UIAppLanguage::french, "french", 2},
    {UIAppLanguage::english, "english", 1},
    {UIAppLanguage::german, "german", 3},
    {UIAppLanguage::spanish, "spanish", 4},
    {UIAppLanguage::italian, "italian", 5},
}};

// Values 6 to 13 are in neither table, so they are reported with kUnknownReport.
constexpr std::array<ReportedEngineValue, 1> kReported{{
    {14, "UIAppLanguage init received LMC.Language.EnumEnd case"},
}};

constexpr const char *kUnknownReport = "UIAppLanguage init received @unknown case";

} // namespace

// The Lumora:: prefix is needed because the member rawValue() hides the free function. The
// original number is not kept: raw 9 becomes system, and toLMCLanguage then gives 0.
UIAppLanguage::UIAppLanguage(LMC::Language engineValue, QuorvantixDI::SimpleResolvable &container)
    : m_value(caseOfEngineValue(Lumora::rawValue(engineValue), kCases, kReported, kUnknownReport, system, container))
{
}

std::optional<UIAppLanguage> UIAppLanguage::fromRawValue(const QString &rawValue)
{
    if (const auto found = caseWithRawValue(rawValue, kCases))
        return UIAppLanguage(*found);
    return std::nullopt;
}

const std::array<UIAppLanguage, 6> &UIAppLanguage::allCases()
{
    static constexpr std::array<UIAppLanguage, 6> cases{system, french, english, german, spanish, italian};
    return cases;
}

QString UIAppLanguage::rawValue() const
{
    return rawValueOf(m_value, kCases);
}

QString UIAppLanguage::label(const LumoraLocalizable &texts) const
{
    // The five languages are named in their own language, never translated.
    switch (m_value) {
    case system:
        return texts.labelSameAsSystem();
    case french:
        return QStringLiteral("Français");
    case english:
        return QStringLiteral("English");
    case german:
        return QStringLiteral("Deutsch");
    case spanish:
        return QStringLiteral("Español");
    case italian:
        return QStringLiteral("Italiano");
    }
    // Reached only when m_value holds none of the six cases.
    return {};
}

LMC::Language UIAppLanguage::toLMCLanguage() const
{
    return LMC::Language{engineValueOf(m_value, kCases)};
}

} // namespace Lumora
