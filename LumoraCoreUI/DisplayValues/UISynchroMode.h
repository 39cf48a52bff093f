#pragma once

#include "LumoraResources/Assets/ImageAsset.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

namespace Lumora {

class LumoraLocalizable;

// How a synchronisation holds its drive's content: online, fetched when opened (the on-demand
// mode), or every item copied to the computer.
class UISynchroMode {
public:
    enum Case { storeOnline, availableOffline };

    constexpr UISynchroMode(Case value) : m_value(value) {}
    // Compared and switched on as its case.
    constexpr operator Case() const { return m_value; }

    // The case whose raw value is exactly `rawValue` (case included), or nothing.
    static std::optional<UISynchroMode> fromRawValue(const QString &rawValue);
    static constexpr std::array<UISynchroMode, 2> allCases() { return {storeOnline, availableOffline}; }

    QString rawValue() const;
    QString id() const { return rawValue(); }
    ImageAsset icon() const;
    // The localized explanation of the mode.
    QString description(const LumoraLocalizable &texts) const;

private:
    Case m_value;
};

inline size_t qHash(UISynchroMode mode, size_t seed = 0)
{
    return ::qHash(mode.rawValue(), seed);
}

} // namespace Lumora
