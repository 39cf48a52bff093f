#pragma once

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

namespace Lumora {

class LumoraLocalizable;

// The groups in which the screens list the errors of a synchronisation, in display order.
class UISynchroErrorCategory {
public:
    enum Case { systemAndPermissions, conflicts, filesToCheck, synchronizationDirectories, storage };

    constexpr UISynchroErrorCategory(Case value) : m_value(value) {}
    // Compared and switched on as its case.
    constexpr operator Case() const { return m_value; }

    QString rawValue() const;
    QString id() const { return rawValue(); }
    constexpr int order() const { return int(m_value); }
    QString title(const LumoraLocalizable &texts) const;

    // Exactly the raw values above, letter case included.
    static std::optional<UISynchroErrorCategory> fromRawValue(const QString &rawValue);

    friend constexpr bool operator<(UISynchroErrorCategory a, UISynchroErrorCategory b)
    {
        return a.order() < b.order();
    }
    // A case on either side would otherwise be as close to the built-in comparison of cases.
    friend constexpr bool operator<(UISynchroErrorCategory a, Case b) { return a < UISynchroErrorCategory(b); }
    friend constexpr bool operator<(Case a, UISynchroErrorCategory b) { return UISynchroErrorCategory(a) < b; }

private:
    Case m_value;
};

// Every category, in display order.
inline constexpr std::array<UISynchroErrorCategory, 5> uiSynchroErrorCategoryAllCases = {
    UISynchroErrorCategory::systemAndPermissions, UISynchroErrorCategory::conflicts,
    UISynchroErrorCategory::filesToCheck, UISynchroErrorCategory::synchronizationDirectories,
    UISynchroErrorCategory::storage};

inline size_t qHash(UISynchroErrorCategory category, size_t seed = 0) noexcept
{
    return qHash(category.rawValue(), seed);
}

} // namespace Lumora
