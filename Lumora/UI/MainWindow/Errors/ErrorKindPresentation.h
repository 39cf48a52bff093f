#pragma once

#include "LumoraCore/SynchroErrors/SynchroError.h"
#include "LumoraResources/Symbols/LocalizableTable.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace Lumora {

class LocalizedTextLookup;
class SynchroErrorRepairing;

// A text of an error cell: its key and how many times it takes the error's node label
// ("file", "folder" or nothing).
struct ErrorCellText {
    LocalizableKey key;
    int labelCount = 0;

    QString text(const QString &nodeLabel, const LocalizedTextLookup &lookup) const;
    friend bool operator==(const ErrorCellText &, const ErrorCellText &) = default;
};

// What a cell's button repairs, as the error manager's operation of that name.
enum class ErrorRepair : quint8 {
    handleConflicts, // with this error alone
    openItemRemotely,
    openRescueFolder,
    renameItem,
    openParentFolder,
    openPreferencesSystemStorage,
    openShopURL,
    tryToRestartSynchro,
    openWebPageDrive,
    refreshErrors,
    showResolutionTipsSheet,
    navigateToLoginPage,
    showActivateOfflineSynchroSheet,
    openPreferencesSystemNimbra,
    navigateToExclusionRules,
    showLocalAccessSheet,
    closeApp,
};

// Runs a repair on the manager for an error.
QCoro::Task<> perform(ErrorRepair repair, SynchroError error, SynchroErrorRepairing &manager);

// A cell's button: its title, the usage event it records first (none when empty) and its repair.
struct ErrorCellButton {
    ErrorCellText title;
    const char *event = nullptr;
    ErrorRepair repair = ErrorRepair::handleConflicts;
};

// How an error of one kind is presented: the cell's shape, its title and description, and its
// button. The administrator flag of the error's drive changes three kinds.
struct ErrorKindPresentation {
    enum class Shape : quint8 {
        plain,
        copyablePath, // the error's destination path below the cell, copyable
        synchroRoot,  // the chip names the synchronisation's own folder
    };

    Shape shape = Shape::plain;
    ErrorCellText title;
    ErrorCellText description;
    std::optional<ErrorCellButton> button;

    // None for the unknown kind: its errors get the cell of technical details.
    static std::optional<ErrorKindPresentation> of(SynchroErrorKind kind, bool isAdmin);
};

} // namespace Lumora
