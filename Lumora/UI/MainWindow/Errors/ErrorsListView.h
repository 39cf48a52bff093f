#pragma once

#include "Lumora/Observers/SynchroErrorsByCategory.h"
#include "Lumora/UI/MainWindow/Errors/ErrorCellServices.h"
#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QDialog;
class QVBoxLayout;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ErrorCellRows;
class FormSection;
class GenericErrorAlert;
class ManyConflictsCellView;
class SheetSlot;
class SynchroErrorManager;
struct ConflictsToResolve;

// The errors page's body: one section per category of the errors, in the categories' order, an
// empty one keeping its header; all version conflicts in one grouped cell, every other error in
// the cell of its kind, kept by error id. It owns the page's error manager, hands it to every
// cell and sheet, and presents the sheet each of the manager's properties asks for (closing it
// clears the property; a value for another item replaces it) and the manager's alert, over the
// page once no sheet is open.
class ErrorsListView final : public QWidget {
    Q_OBJECT

public:
    ErrorsListView(SynchroErrorsByCategory errors, bool isAdmin, QuorvantixDI::SimpleResolvable &container,
                   QWidget *parent);
    ~ErrorsListView() override;

    // Sections are recomputed only when the errors' ids by category or isAdmin change: the
    // same ids keep the rows of the last recomputation.
    void setErrors(SynchroErrorsByCategory errors, bool isAdmin);

    SynchroErrorManager *manager() const { return m_manager; }
    QList<UISynchroErrorCategory> categories() const;
    FormSection *section(UISynchroErrorCategory category) const;
    ManyConflictsCellView *conflictsCell() const;
    // The sheets open now (at most one per property).
    QList<QDialog *> presentedSheets() const;
    GenericErrorAlert *genericErrorAlert() const { return m_alert; }

private:
    struct Section {
        FormSection *widget = nullptr;
        std::unique_ptr<ErrorCellRows> rows;
        ManyConflictsCellView *conflicts = nullptr;
    };

    void recomputeErrors();
    Section makeSection(UISynchroErrorCategory category, int index);
    void fillSection(UISynchroErrorCategory category, Section &section);

    // Shows the sheet of the id the property holds now through its slot; the sheet's end
    // clears the property, and a closed sheet lets the waiting alert show.
    void presentSheet(SheetSlot *slot, std::optional<QString> id, const std::function<QDialog *()> &make,
                      const std::function<void()> &clear);
    void presentLocalAccessSheet();
    void presentActivateOfflineSynchroSheet();
    void presentResolutionTipsSheet();
    void presentVersionSelectorSheet();
    // The one place the version selector of the manager's conflicts is made.
    QDialog *makeConflictVersionSelector(const ConflictsToResolve &conflicts);
    void refreshAlert();

    QuorvantixDI::SimpleResolvable &m_container;
    SynchroErrorManager *m_manager;
    ErrorCellServices m_cellServices;
    ErrorSheetServices m_sheetServices;
    SynchroErrorsByCategory m_errors;
    bool m_isAdmin = false;
    std::optional<std::map<UISynchroErrorCategory, QList<qint64>>> m_computedIds;
    std::optional<bool> m_computedIsAdmin;
    QVBoxLayout *m_column;
    std::map<UISynchroErrorCategory, Section> m_sections;
    SheetSlot *m_localAccessSheet;
    SheetSlot *m_activateOfflineSheet;
    SheetSlot *m_versionSelectorSheet;
    SheetSlot *m_resolutionTipsSheet;
    GenericErrorAlert *m_alert;
};

} // namespace Lumora
