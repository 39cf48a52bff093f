#pragma once

#include "Lumora/Routers/PreferencesViewDetail.h"

#include <QString>

#include <array>

namespace Lumora {

class LumoraLocalizable;

// The rows of the Advanced index, in the order it lists them; each leads to one page.
class AdvancedPreferencesItem {
public:
    enum Value { synchroRules, dataManagement, network, debugLogs };

    constexpr AdvancedPreferencesItem(Value value) : m_value(value) {}

    static const std::array<AdvancedPreferencesItem, 4> &allCases();

    constexpr Value value() const { return m_value; }
    // The case's name, also its id.
    QString rawValue() const;
    QString id() const { return rawValue(); }
    QString label(const LumoraLocalizable &texts) const;
    PreferencesViewDetail preferencesViewDetail() const;

    friend constexpr bool operator==(AdvancedPreferencesItem, AdvancedPreferencesItem) = default;

private:
    Value m_value;
};

} // namespace Lumora
