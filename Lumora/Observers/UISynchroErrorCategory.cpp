/*
 * Gives each category its raw text and its localized title from one table whose row number is the
 * numeric value of the case. The way back from text to category searches the same table through
 * rawValue, so both directions agree.
 */
#include "Lumora/Observers/UISynchroErrorCategory.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

namespace {

struct CategoryRow {
    const char *rawValue;
    QString (LumoraLocalizable::*title)() const;
};

// Indexed by the case.
const std::array<CategoryRow, 5> kRows{{
    {"systemAndPermissions", &LumoraLocalizable::errorListSystemHeader},
    {"conflicts", &LumoraLocalizable::conflictErrorTitle},
    {"filesToCheck", &LumoraLocalizable::errorListFilesToVerifyHeader},
    {"synchronizationDirectories", &LumoraLocalizable::labelSyncFolder},
    {"storage", &LumoraLocalizable::tabTitleStorage},
}};

} // namespace

QString UISynchroErrorCategory::rawValue() const
{
    // The rows must keep the order of the enum: conflicts is 1 and so reads the second row.
    return QString::fromLatin1(kRows[std::size_t(m_value)].rawValue);
}

QString UISynchroErrorCategory::title(const LumoraLocalizable &texts) const
{
    return (texts.*kRows[std::size_t(m_value)].title)();
}

std::optional<UISynchroErrorCategory> UISynchroErrorCategory::fromRawValue(const QString &rawValue)
{
    // The comparison is exact, so "storage" is found while "Storage" gives nullopt.
    for (const UISynchroErrorCategory category : uiSynchroErrorCategoryAllCases) {
        if (category.rawValue() == rawValue)
            return category;
    }
    return std::nullopt;
}

} // namespace Lumora
