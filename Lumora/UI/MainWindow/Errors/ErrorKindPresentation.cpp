/*
 * Maps an error kind to what its cell shows, and a button's repair to the manager call that
 * carries it out. of() works as a table: from the kind and the admin flag it picks a shape, two
 * texts and an optional button. The texts are only keys with a label count until
 * ErrorCellText::text() looks them up, and the button only names an ErrorRepair until perform()
 * runs it with the error. A new kind therefore needs a case in of(), and a new repair needs one in
 * perform().
 */
#include "Lumora/UI/MainWindow/Errors/ErrorKindPresentation.h"

#include "Lumora/UI/MainWindow/Errors/SynchroErrorRepairing.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"

namespace Lumora {

namespace {
using Key = LocalizableKey;
using Shape = ErrorKindPresentation::Shape;

// A count of 0 makes text() look the key up without formatting it, which suits strings that do not
// name the item.
constexpr ErrorCellText fixedText(Key key)
{
    return {key, 0};
}
// labelCount is how many times text() passes the node label to the format, so it has to agree with
// the placeholders in the key's string.
constexpr ErrorCellText labelledText(Key key, int labelCount = 1)
{
    return {key, labelCount};
}

// Fixes the plain shape for the common case. Without a button argument the cell gets no action,
// since make() then leaves its optional empty.
ErrorKindPresentation plainCell(ErrorCellText title, ErrorCellText description,
                                std::optional<ErrorCellButton> button = std::nullopt)
{
    return {Shape::plain, title, description, button};
}

// A null event makes repairAction() record no click. The pointer is stored as given, so it must
// outlive the presentation; the string literals used below last as long as the program.
ErrorCellButton cellButton(ErrorCellText title, const char *event, ErrorRepair repair)
{
    return {title, event, repair};
}

// Shared by the kinds that are cured by a new name; they differ only in the event recorded.
ErrorCellButton renameCellButton(const char *event)
{
    return cellButton(labelledText(Key::buttonRenameItem), event, ErrorRepair::renameItem);
}
} // namespace

QString ErrorCellText::text(const QString &nodeLabel, const LocalizedTextLookup &lookup) const
{
    if (labelCount == 0)
        return lookup.text(key);
    // With a count of 2 and the label "file", the format receives "file" twice. An empty label,
    // from an error without a node type, still fills both places, with empty strings.
    return lookup.format(key, QStringList(labelCount, nodeLabel));
}

// nullopt tells make() to fall back to UnknownErrorCellView. The admin flag matters for three
// kinds: fileTooBig, quotaExceeded and backErrorDriveNotRenew.
std::optional<ErrorKindPresentation> ErrorKindPresentation::of(SynchroErrorKind kind, bool isAdmin)
{
    using R = ErrorRepair;
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point out a kind added without a case.
    switch (kind) {
    case SynchroErrorKind::conflict:
        return plainCell(fixedText(Key::conflictErrorTitle), fixedText(Key::conflictErrorDescription),
                         cellButton(fixedText(Key::conflictErrorAction), "manageSingleConflict", R::handleConflicts));
    case SynchroErrorKind::caseError:
        // The description names the item twice, the button title once. The title is the one
        // renameCellButton() uses, but the repair is openItemRemotely, and the null event leaves
        // the click unrecorded.
        return plainCell(fixedText(Key::errCaseTitle), labelledText(Key::errCaseDescription, 2),
                         cellButton(labelledText(Key::buttonRenameItem), nullptr, R::openItemRemotely));
    case SynchroErrorKind::createCancel:
        return plainCell(fixedText(Key::errForbiddenActionTitle), labelledText(Key::errCreateCancelDescription));
    case SynchroErrorKind::deleteCancel:
        return plainCell(fixedText(Key::errForbiddenActionTitle), labelledText(Key::errDeleteCancelDescription));
    case SynchroErrorKind::editCancel:
        return plainCell(fixedText(Key::errForbiddenActionTitle), fixedText(Key::errEditCancelDescription));
    case SynchroErrorKind::moveCancel:
        // Built directly because plainCell() would fix the shape. For copyablePath, make() also
        // passes the error's destinationPath to the cell.
        return ErrorKindPresentation{Shape::copyablePath, fixedText(Key::errForbiddenActionTitle),
                                     labelledText(Key::errMoveCancelDescription), std::nullopt};
    case SynchroErrorKind::fileLocked:
        return plainCell(fixedText(Key::errFileLockedTitle), fixedText(Key::errFileLockedDescription));
    case SynchroErrorKind::fileRescued:
        return plainCell(fixedText(Key::errFileRescuedTitle), fixedText(Key::errFileRescuedDescription),
                         cellButton(fixedText(Key::buttonOpenFolder), "manageRescuedFile", R::openRescueFolder));
    case SynchroErrorKind::fileTooBig:
        // The admin flag swaps the description alone; neither variant has a button.
        return plainCell(fixedText(Key::errFileTooBigTitle),
                         fixedText(isAdmin ? Key::errFileTooBigAdminDescription : Key::errFileTooBigDescription));
    case SynchroErrorKind::forbiddenCharEndWithSpace:
        return plainCell(labelledText(Key::errEndWithSpaceTitle), labelledText(Key::errEndWithSpaceDescription, 2),
                         renameCellButton("manageEndsWithSpace"));
    case SynchroErrorKind::forbiddenChar:
        return plainCell(fixedText(Key::errForbiddenCharTitle), labelledText(Key::errForbiddenCharDescription, 2),
                         renameCellButton("manageUnsupportedChar"));
    case SynchroErrorKind::forbiddenCharOnlySpaces:
        return plainCell(fixedText(Key::errForbiddenCharOnlySpacesTitle),
                         labelledText(Key::errForbiddenCharOnlySpacesDescription), renameCellButton("manageSpaceOnly"));
    case SynchroErrorKind::nameLength:
        return plainCell(labelledText(Key::errNameLengthTitle), labelledText(Key::errNameLengthDescription),
                         renameCellButton("manageFileNameTooLong"));
    case SynchroErrorKind::pathLength:
        // Unlike nameLength, this kind opens the parent folder instead of renaming the item.
        return plainCell(labelledText(Key::errPathLengthTitle), labelledText(Key::errPathLengthDescription),
                         cellButton(fixedText(Key::buttonOpenParentFolder), "managePathTooLong", R::openParentFolder));
    case SynchroErrorKind::notEnoughDiskSpace:
        return plainCell(fixedText(Key::errNotEnoughDiskSpaceTitle), fixedText(Key::errNotEnoughDiskSpaceDescription),
                         cellButton(fixedText(Key::buttonManageDiskSpace), "manageNotEnoughDiskSpace",
                                    R::openPreferencesSystemStorage));
    case SynchroErrorKind::quotaExceeded:
        // Only an administrator gets a button, as the repair leads to the shop. The explicit
        // std::optional is needed because the two arms of the conditional, a button and nullopt,
        // have no common type of their own.
        return plainCell(fixedText(Key::errQuotaExceededTitle), labelledText(Key::errQuotaExceededDescription),
                         isAdmin ? std::optional(cellButton(fixedText(Key::buttonManageStorage), "manageQuotaExceeded",
                                                            R::openShopURL))
                                 : std::nullopt);
    case SynchroErrorKind::reservedName:
        return plainCell(labelledText(Key::errReservedNameTitle), labelledText(Key::errReservedNameDescription),
                         renameCellButton("manageFileNameReserved"));
    case SynchroErrorKind::temporaryBlacklisted:
        return plainCell(fixedText(Key::errTmpBlacklistedTitle), fixedText(Key::errTmpBlacklistedDescription));
    case SynchroErrorKind::backErrorDriveAccess:
        return plainCell(fixedText(Key::driveAccessDeniedErrorTitle), fixedText(Key::driveAccessDeniedErrorDescription),
                         cellButton(fixedText(Key::buttonRetry), "manageDriveAccessDenied", R::tryToRestartSynchro));
    case SynchroErrorKind::backErrorDriveAsleep:
        return plainCell(fixedText(Key::driveAsleepErrorTitle), fixedText(Key::backErrorDriveAsleepDescription),
                         cellButton(fixedText(Key::buttonWakeUp), "manageDriveAsleep", R::openWebPageDrive));
    // The button title does not settle the repair: buttonRefresh runs refreshErrors here, but
    // tryToRestartSynchro for a drive that is not renewed.
    case SynchroErrorKind::backErrorDriveMaintenance:
        return plainCell(fixedText(Key::errDriveMaintenanceTitle), fixedText(Key::errDriveMaintenanceDescription),
                         cellButton(fixedText(Key::buttonRefresh), "manageDriveInMaintenance", R::refreshErrors));
    case SynchroErrorKind::backErrorDriveNotRenew:
        // Both variants share the title. An administrator gets a recorded button to the shop;
        // other users get a different description and an unrecorded button that tries to restart
        // the synchronisation.
        if (isAdmin)
            return plainCell(
                fixedText(Key::driveLockedErrorTitle), fixedText(Key::driveLockedAdminErrorDescription),
                cellButton(fixedText(Key::buttonUpdateSubscription), "manageDriveNotRenew", R::openShopURL));
        return plainCell(fixedText(Key::driveLockedErrorTitle), fixedText(Key::driveLockedErrorDescription),
                         cellButton(fixedText(Key::buttonRefresh), nullptr, R::tryToRestartSynchro));
    case SynchroErrorKind::invalidSyncDirAccess:
        return plainCell(fixedText(Key::errInvalidSyncSyncDirAccessTitle),
                         fixedText(Key::errInvalidSyncSyncDirAccessDescription),
                         cellButton(fixedText(Key::buttonErrorResolutionTip), "manageSyncDirAccessError",
                                    R::showResolutionTipsSheet));
    case SynchroErrorKind::invalidSyncDirNesting:
        return plainCell(fixedText(Key::errInvalidSyncSyncDirNestingTitle),
                         fixedText(Key::errInvalidSyncSyncDirNestingDescription));
    case SynchroErrorKind::invalidToken:
        return plainCell(fixedText(Key::driveLoggingErrorTitle), fixedText(Key::driveLoggingErrorDescription),
                         cellButton(fixedText(Key::buttonConnectAccount), nullptr, R::navigateToLoginPage));
    case SynchroErrorKind::networkOther:
        return plainCell(fixedText(Key::errNetworkErrorOtherTitle), fixedText(Key::errNetworkErrorOtherDescription));
    case SynchroErrorKind::systemNotEnoughDiskSpace:
        // Same button title and repair as notEnoughDiskSpace, but the null event means this click
        // is not recorded.
        return plainCell(fixedText(Key::errSystemNotEnoughDiskSpaceTitle),
                         fixedText(Key::errSystemNotEnoughDiskSpaceDescription),
                         cellButton(fixedText(Key::buttonManageDiskSpace), nullptr, R::openPreferencesSystemStorage));
    case SynchroErrorKind::systemSyncDirAccess:
        // The synchroRoot shape makes make() pass the whole error to the cell. The event name is
        // the one invalidSyncDirAccess uses, so clicks on both kinds are recorded under the same
        // name.
        return ErrorKindPresentation{Shape::synchroRoot, fixedText(Key::errSystemErrorSyncDirAccessTitle),
                                     fixedText(Key::errSystemErrorSyncDirAccessErrorDescription),
                                     cellButton(fixedText(Key::buttonErrorResolutionTip), "manageSyncDirAccessError",
                                                R::showResolutionTipsSheet)};
    case SynchroErrorKind::systemSyncDirDiskMissing:
        return ErrorKindPresentation{Shape::synchroRoot, fixedText(Key::errSystemSyncDirMissingTitle),
                                     fixedText(Key::errSystemSyncDirDiskMissingDescription),
                                     cellButton(fixedText(Key::buttonErrorResolutionTip), "manageSyncDirDiskMissing",
                                                R::showResolutionTipsSheet)};
    case SynchroErrorKind::systemUnableToStartVFS:
        return plainCell(fixedText(Key::errSystemUnableToStartVfsTitle),
                         fixedText(Key::errSystemUnableToStartVfsDescription),
                         cellButton(fixedText(Key::buttonActivateOfflineSync), "manageNimbraError",
                                    R::showActivateOfflineSynchroSheet));
    case SynchroErrorKind::systemNimbraNotAllowed:
        return plainCell(fixedText(Key::errSystemNimbraNotAllowedTitle),
                         fixedText(Key::errSystemNimbraNotAllowedDescription));
    case SynchroErrorKind::excludedByTemplate:
        return plainCell(fixedText(Key::errExcludedByTemplateTitle),
                         labelledText(Key::errExcludedByTemplateDescription),
                         cellButton(fixedText(Key::buttonOpenSyncExclusionRules), "manageExcludedFile",
                                    R::navigateToExclusionRules));
    case SynchroErrorKind::genericErrForbidden:
        return plainCell(fixedText(Key::errGenericForbiddenTitle), fixedText(Key::errGenericForbiddenDescription));
    case SynchroErrorKind::hardLink:
        return plainCell(fixedText(Key::errHardlinkTitle), fixedText(Key::errHardlinkDescription));
    case SynchroErrorKind::invalidLinkTarget:
        return plainCell(fixedText(Key::errInvalidLinkTargetTitle), fixedText(Key::errInvalidLinkTargetDescription));
    case SynchroErrorKind::localAccess:
        return plainCell(labelledText(Key::errLocalFileAccessTitle), labelledText(Key::errLocalFileAccessDescription),
                         cellButton(fixedText(Key::buttonManage), "manageFileAccessError", R::showLocalAccessSheet));
    case SynchroErrorKind::dataSyncDirChanged:
        // Shares its title with systemSyncDirDiskMissing but has its own description and event,
        // and keeps the plain shape, so its cell shows the path info instead of receiving the
        // whole error.
        return plainCell(
            fixedText(Key::errSystemSyncDirMissingTitle), fixedText(Key::errSystemSyncDirChanged),
            cellButton(fixedText(Key::buttonErrorResolutionTip), "manageSyncDirChanged", R::showResolutionTipsSheet));
    case SynchroErrorKind::temporaryDirAccess:
        return plainCell(fixedText(Key::informationBlockTmpDirAccessErrorTitle),
                         fixedText(Key::informationBlockTmpDirAccessErrorSubtitle),
                         cellButton(fixedText(Key::buttonClose), "manageTmpDirError", R::closeApp));
    case SynchroErrorKind::unknown:
        // An explicit case, so that the fallback to the unknown cell is a decision for this kind
        // and not an omission.
        return std::nullopt;
    }
    // Reached when the value matches no enumerator, such as one cast from a raw number; it is
    // treated like unknown.
    return std::nullopt;
}

// The error is taken by value so that it lives in the coroutine frame and stays valid while an
// awaited call is suspended. manager is only a reference, and no branch touches it after its
// co_await resumes; a new branch should keep to that. With an awaited repair the task ends when
// the manager's task does, with the others as soon as the call returns.
QCoro::Task<> perform(ErrorRepair repair, SynchroError error, SynchroErrorRepairing &manager)
{
    switch (repair) {
    case ErrorRepair::handleConflicts:
        manager.handleConflicts({error});
        co_return;
    case ErrorRepair::openItemRemotely:
        // The error can be moved because the branch ends after this call and nothing reads it
        // again.
        co_await manager.openItemRemotely(std::move(error));
        co_return;
    case ErrorRepair::openRescueFolder:
        co_await manager.openRescueFolder(std::move(error));
        co_return;
    case ErrorRepair::renameItem:
        co_await manager.renameItem(std::move(error));
        co_return;
    case ErrorRepair::openParentFolder:
        co_await manager.openParentFolder(std::move(error));
        co_return;
    case ErrorRepair::openPreferencesSystemStorage:
        co_await manager.openPreferencesSystemStorage(std::move(error));
        co_return;
    case ErrorRepair::openShopURL:
        co_await manager.openShopURL(std::move(error));
        co_return;
    case ErrorRepair::tryToRestartSynchro:
        co_await manager.tryToRestartSynchro(std::move(error));
        co_return;
    case ErrorRepair::openWebPageDrive:
        co_await manager.openWebPageDrive(std::move(error));
        co_return;
    case ErrorRepair::refreshErrors:
        co_await manager.refreshErrors(std::move(error));
        co_return;
    case ErrorRepair::showResolutionTipsSheet:
        // Not awaited: the task is complete once this call returns, whatever happens to the sheet
        // afterwards.
        manager.showResolutionTipsSheet(error);
        co_return;
    case ErrorRepair::navigateToLoginPage:
        // The login page, the system preferences for Nimbra, the exclusion rules and closing the
        // app do not depend on which error was clicked, so those calls take no error.
        manager.navigateToLoginPage();
        co_return;
    case ErrorRepair::showActivateOfflineSynchroSheet:
        manager.showActivateOfflineSynchroSheet(error);
        co_return;
    case ErrorRepair::openPreferencesSystemNimbra:
        manager.openPreferencesSystemNimbra();
        co_return;
    case ErrorRepair::navigateToExclusionRules:
        manager.navigateToExclusionRules();
        co_return;
    case ErrorRepair::showLocalAccessSheet:
        manager.showLocalAccessSheet(error);
        co_return;
    case ErrorRepair::closeApp:
        manager.closeApp();
        co_return;
    }
}

} // namespace Lumora
