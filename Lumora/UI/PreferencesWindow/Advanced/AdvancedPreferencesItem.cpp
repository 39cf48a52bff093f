/*
 * Maps each row of the Advanced index to its identifier, its localised label and the page it
 * opens. The switches have no default, so a compiler that warns about unhandled enumerators points
 * at each one when a case is added.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesItem.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

const std::array<AdvancedPreferencesItem, 4> &AdvancedPreferencesItem::allCases()
{
    // Built on the first call and kept for the rest of the program, so the reference stays valid.
    // A new enumerator must be added here by hand, with the array size.
    static const std::array<AdvancedPreferencesItem, 4> items{synchroRules, dataManagement, network, debugLogs};
    return items;
}

QString AdvancedPreferencesItem::rawValue() const
{
    switch (m_value) {
    case synchroRules:
        return QStringLiteral("synchroRules");
    case dataManagement:
        return QStringLiteral("dataManagement");
    case network:
        return QStringLiteral("network");
    case debugLogs:
        return QStringLiteral("debugLogs");
    }
    // Reached only by a value outside the enumeration, which is undefined behaviour.
    Q_UNREACHABLE();
}

QString AdvancedPreferencesItem::label(const LumoraLocalizable &texts) const
{
    switch (m_value) {
    case synchroRules:
        return texts.syncRules();
    case dataManagement:
        return texts.dataManagementSettings();
    case network:
        return texts.networkSettings();
    case debugLogs:
        return texts.debugLogsSettings();
    }
    Q_UNREACHABLE();
}

PreferencesViewDetail AdvancedPreferencesItem::preferencesViewDetail() const
{
    switch (m_value) {
    case synchroRules:
        return PreferencesViewDetail::synchroRules();
    case dataManagement:
        return PreferencesViewDetail::dataManagement();
    case network:
        return PreferencesViewDetail::network();
    case debugLogs:
        return PreferencesViewDetail::debug();
    }
    Q_UNREACHABLE();
}

} // namespace Lumora
