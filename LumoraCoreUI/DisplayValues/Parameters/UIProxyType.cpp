/*
 * Translates between the engine's proxy type numbers and the cases the preferences use. One table
 * serves reading, writing and the case names, so a new case needs its row there as well as a
 * label.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIProxyType.h"

#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueMapping.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

// The engine's "no proxy" (1) reads as none; Undefined (0) is reported and reads as none too.
constexpr std::array<CaseRow<UIProxyType::Value>, 4> kProxyTypeCases{{
    {UIProxyType::none, "none", 1},
    {UIProxyType::system, "system", 2},
    {UIProxyType::http, "http", 3},
    {UIProxyType::socks5, "socks5", 4},
}};

// Each of these numbers has a report text of its own, while a number in neither table, such as 6,
// is reported with the general text below.
constexpr std::array<ReportedEngineValue, 2> kProxyTypeReported{{
    {0, "UIProxyType init received LMC.ProxyType.Undefined case"},
    {5, "UIProxyType init received LMC.ProxyType.EnumEnd case"},
}};

constexpr const char *kProxyTypeUnknownReport = "UIProxyType init received @unknown case";

} // namespace

UIProxyType::UIProxyType(LMC::ProxyType engineValue, QuorvantixDI::SimpleResolvable &container)
    : m_value(caseOfEngineValue(Lumora::rawValue(engineValue), kProxyTypeCases, kProxyTypeReported,
                                kProxyTypeUnknownReport, none, container))
{
}

const QList<UIProxyType> &UIProxyType::selectionOptions()
{
    // Built on the first call and then shared by reference between callers.
    static const QList<UIProxyType> options{none, system, http};
    return options;
}

QString UIProxyType::name() const
{
    return rawValueOf(m_value, kProxyTypeCases);
}

QString UIProxyType::label(const LumoraLocalizable &texts) const
{
    switch (m_value) {
    case system:
        return texts.labelSameAsSystem();
    case http:
        return texts.proxyTypeHTTP();
    case socks5:
        return {};
    case none:
        return texts.proxyTypeNone();
    }
    return {};
}

// Undefined (0) and EnumEnd (5) were read as none, so they are written back as 1, the engine's
// number for no proxy.
LMC::ProxyType UIProxyType::toLMCProxyType() const
{
    return LMC::ProxyType{engineValueOf(m_value, kProxyTypeCases)};
}

} // namespace Lumora
