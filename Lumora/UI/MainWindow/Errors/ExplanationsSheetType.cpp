/*
 * Chooses the tips sheet for an error from its kind and gives each sheet an id, on which the
 * equality operator relies.
 */
#include "Lumora/UI/MainWindow/Errors/ExplanationsSheetType.h"

namespace Lumora {

std::optional<ExplanationsSheetType> ExplanationsSheetType::forError(const SynchroError &error)
{
    switch (error.kind) {
    case SynchroErrorKind::invalidSyncDirAccess:
        return ExplanationsSheetType(Case::invalidSyncDirAccess, error);
    case SynchroErrorKind::systemSyncDirAccess:
        return ExplanationsSheetType(Case::systemSyncDirAccess, error);
    case SynchroErrorKind::systemSyncDirDiskMissing:
        return ExplanationsSheetType(Case::systemSyncDirDiskMissing, error);
    case SynchroErrorKind::dataSyncDirChanged:
        // Leaves the error out, so every value of this case has the same id and compares equal.
        return ExplanationsSheetType(Case::dataSyncDirChanged, std::nullopt);
    default:
        return std::nullopt;
    }
}

QString ExplanationsSheetType::id() const
{
    // An error with database id 42 gives "systemSyncDirAccess_42" for that case. The prefix is
    // needed because the number alone would make different sheets of one error equal.
    const QString dbId = m_error ? QString::number(m_error->metadata.dbId) : QString();
    switch (m_case) {
    case Case::invalidSyncDirAccess:
        return QStringLiteral("invalidSyncDirAccess_") + dbId;
    case Case::systemSyncDirAccess:
        return QStringLiteral("systemSyncDirAccess_") + dbId;
    case Case::systemSyncDirDiskMissing:
        return QStringLiteral("systemSyncDirDiskMissing_") + dbId;
    case Case::dataSyncDirChanged:
        return QStringLiteral("dataSyncDirChanged");
    }
    return {};
}

} // namespace Lumora
