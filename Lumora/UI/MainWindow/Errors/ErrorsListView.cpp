/*
 * Turns the errors, grouped by category, into a column of sections and presents the sheets and the
 * alert that the error manager asks for. New errors come in through setErrors, which compares
 * their ids with those last drawn; on a change, recomputeErrors drops, creates and refills
 * sections. Separately, the manager's signals lead to one present method per sheet property, and
 * these share presentSheet. The alert's condition looks at the manager's flag and the open sheets,
 * so it is refreshed when either changes.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorsListView.h"

#include "Lumora/UI/MainWindow/Errors/DataSyncDirChangedReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/ErrorCellRows.h"
#include "Lumora/UI/MainWindow/Errors/InvalidSyncDirAccessReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/LocalAccessErrorSheet.h"
#include "Lumora/UI/MainWindow/Errors/ManyConflictsCellView.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorManager.h"
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirAccessReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirDiskMissingReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemUnableToStartVFSReasonSheet.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictsToResolve.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

namespace {
// Gives the key that decides whether the sections are redrawn. A category with no errors still
// gets an entry with an empty list, so its coming or going counts as a change. The order of ids
// counts too: [4, 7] and [7, 4] differ.
std::map<UISynchroErrorCategory, QList<qint64>> errorsListIds(const SynchroErrorsByCategory &errors)
{
    std::map<UISynchroErrorCategory, QList<qint64>> ids;
    for (const auto &[category, list] : errors) {
        QList<qint64> &listIds = ids[category];
        for (const SynchroError &error : list)
            listIds.append(error.id());
    }
    return ids;
}
} // namespace

ErrorsListView::ErrorsListView(SynchroErrorsByCategory errors, bool isAdmin, QuorvantixDI::SimpleResolvable &container,
                               QWidget *parent)
    : QWidget(parent), m_container(container), m_manager(new SynchroErrorManager(container, this)),
      m_cellServices(container), m_sheetServices(container), m_errors(std::move(errors)), m_isAdmin(isAdmin),
      m_column(new QVBoxLayout(this)), m_localAccessSheet(new SheetSlot(this)),
      m_activateOfflineSheet(new SheetSlot(this)), m_versionSelectorSheet(new SheetSlot(this)),
      m_resolutionTipsSheet(new SheetSlot(this))
{
    setObjectName(QStringLiteral("ErrorsListView"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(ScrollingForm::kSectionSpacing);

    // Each of these slots reads its property from the manager when called, so setting and clearing
    // a property take the same path.
    connect(m_manager, &SynchroErrorManager::localAccessSheetChanged, this, &ErrorsListView::presentLocalAccessSheet);
    connect(m_manager, &SynchroErrorManager::activateOfflineSynchroSheetChanged, this,
            &ErrorsListView::presentActivateOfflineSynchroSheet);
    connect(m_manager, &SynchroErrorManager::versionSelectorSheetChanged, this,
            &ErrorsListView::presentVersionSelectorSheet);
    connect(m_manager, &SynchroErrorManager::resolutionTipsSheetChanged, this,
            &ErrorsListView::presentResolutionTipsSheet);
    connect(m_manager, &SynchroErrorManager::genericErrorChanged, this, &ErrorsListView::refreshAlert);
    // The alert waits while a sheet is open: it shows over the page once the sheet has gone.
    m_alert = new GenericErrorAlert(
        Binding<bool>(
            this, [this] { return m_manager->isShowingGenericError() && presentedSheets().isEmpty(); },
            [this](const bool &value) { m_manager->setShowingGenericError(value); }),
        m_sheetServices.texts, this);
    // Comes after the manager, the services and the column are ready, because building the
    // sections uses all of them.
    recomputeErrors();
}

// Defined here, where ErrorCellRows is a complete type: the header only declares it, and the
// unique_ptr in Section needs the full type to delete it.
ErrorsListView::~ErrorsListView() = default;

void ErrorsListView::setErrors(SynchroErrorsByCategory errors, bool isAdmin)
{
    // The new errors are stored even when the ids are unchanged, but the rows are then left as
    // they are. A change in an error that keeps its id therefore does not reach its row through
    // this call.
    m_errors = std::move(errors);
    m_isAdmin = isAdmin;
    if (m_computedIds == errorsListIds(m_errors) && m_computedIsAdmin == m_isAdmin)
        return;
    recomputeErrors();
}

QList<UISynchroErrorCategory> ErrorsListView::categories() const
{
    QList<UISynchroErrorCategory> categories;
    for (const auto &entry : m_sections)
        categories.append(entry.first);
    return categories;
}

FormSection *ErrorsListView::section(UISynchroErrorCategory category) const
{
    const auto found = m_sections.find(category);
    // Null when the errors have no such category.
    return found == m_sections.end() ? nullptr : found->second.widget;
}

ManyConflictsCellView *ErrorsListView::conflictsCell() const
{
    const auto found = m_sections.find(UISynchroErrorCategory::conflicts);
    // Null without a conflicts section; otherwise the cell made by the last fill, which the next
    // fill replaces, so callers should not keep the pointer.
    return found == m_sections.end() ? nullptr : found->second.conflicts;
}

QList<QDialog *> ErrorsListView::presentedSheets() const
{
    QList<QDialog *> sheets;
    // The result follows this fixed order of slots, not the order in which the sheets were opened.
    for (const SheetSlot *slot :
         {m_localAccessSheet, m_activateOfflineSheet, m_versionSelectorSheet, m_resolutionTipsSheet}) {
        if (slot->sheet())
            sheets.append(slot->sheet());
    }
    return sheets;
}

void ErrorsListView::recomputeErrors()
{
    // Records what is about to be drawn, for setErrors to compare with next time.
    m_computedIds = errorsListIds(m_errors);
    m_computedIsAdmin = m_isAdmin;
    // The map is ordered by the categories' order: sections follow it whatever order they came in.
    for (auto it = m_sections.begin(); it != m_sections.end();) {
        if (m_errors.contains(it->first)) {
            ++it;
            continue;
        }
        // Out of the column at once: deleted later, it would still count in the insertion
        // indices below.
        m_column->removeWidget(it->second.widget);
        // Hidden now because deleteLater leaves the widget alive until control returns to the
        // event loop.
        it->second.widget->hide();
        it->second.widget->deleteLater();
        // Erasing destroys the section's rows object at once, while its widget still awaits
        // deletion. erase gives the next valid iterator, so the loop does not advance here.
        it = m_sections.erase(it);
    }
    // Both maps share one order and the stale sections are gone, so the index is the section's
    // place in the column. With sections A and C shown and errors for A, B and C, A is kept at 0,
    // B is inserted at 1 and C ends up at 2.
    int index = 0;
    for (const auto &entry : m_errors) {
        const UISynchroErrorCategory category = entry.first;
        auto found = m_sections.find(category);
        if (found == m_sections.end())
            found = m_sections.emplace(category, makeSection(category, index)).first;
        // Runs for kept sections as well as new ones, since the ids or the administrator flag may
        // have changed in any of them.
        fillSection(category, found->second);
        ++index;
    }
}

ErrorsListView::Section ErrorsListView::makeSection(UISynchroErrorCategory category, int index)
{
    Section section;
    section.widget = new FormSection(this);
    section.widget->setObjectName(QStringLiteral("section_") + category.id());
    auto *header = plainLabel(category.title(m_sheetServices.texts), Font::Tokens::bodyEmphasized(), section.widget);
    header->setObjectName(QStringLiteral("sectionHeader_") + category.id());
    setForeground(header, ColorToken::textPrimary);
    section.widget->setHeader(header);
    // The conflicts section gets no rows object. fillSection relies on the same test and returns
    // before it would use the null pointer.
    if (category != UISynchroErrorCategory::conflicts) {
        section.rows =
            std::make_unique<ErrorCellRows>(section.widget->rows(), ErrorCellFactory(m_cellServices), *m_manager);
    }
    m_column->insertWidget(index, section.widget);
    return section;
}

void ErrorsListView::fillSection(UISynchroErrorCategory category, Section &section)
{
    // at() throws for a missing category; the caller passes only keys of m_errors.
    const QList<SynchroError> &errors = m_errors.at(category);
    if (category == UISynchroErrorCategory::conflicts) {
        // One cell for every conflict, whatever their number.
        if (section.conflicts) {
            // The cell is rebuilt on each fill, so the old one is hidden at once to keep the two
            // from showing together until the deletion happens.
            section.conflicts->hide();
            section.conflicts->deleteLater();
        }
        section.conflicts = new ManyConflictsCellView(errors, *m_manager, m_cellServices, section.widget->surface());
        section.widget->rows()->addWidget(section.conflicts);
        return;
    }
    QList<ErrorCellRow> rows;
    for (const SynchroError &error : errors)
        rows.append({error, m_isAdmin});
    section.rows->setRows(std::move(rows));
    // An empty category hides the surface that holds its rows; the next fill with errors shows it
    // again.
    section.widget->surface()->setVisible(!errors.isEmpty());
}

void ErrorsListView::presentSheet(SheetSlot *slot, std::optional<QString> id, const std::function<QDialog *()> &make,
                                  const std::function<void()> &clear)
{
    const bool closes = !id;
    // The callback may run long after this call has returned, so it captures its own copy of clear
    // and not the caller's reference. It clears the property first and refreshes the alert second,
    // so the alert is judged on the new state.
    slot->present(std::move(id), make, [this, clear] {
        clear();
        refreshAlert();
    });
    // Without an id the property was cleared, so a sheet that held the alert back may be gone.
    if (closes)
        refreshAlert();
}

void ErrorsListView::presentLocalAccessSheet()
{
    // Although this is a reference into the manager, the lambda below captures a copy of the
    // optional, so the sheet can be made even if the property changes. The id is given only when
    // there is an error, which the *error below needs.
    const std::optional<SynchroError> &error = m_manager->isShowingLocalAccessSheet();
    presentSheet(
        m_localAccessSheet, error ? std::optional(QString::number(error->id())) : std::nullopt,
        [this, error] { return new LocalAccessErrorSheet(*m_manager, *error, m_sheetServices, this); },
        [this] { m_manager->setShowingLocalAccessSheet(std::nullopt); });
}

void ErrorsListView::presentActivateOfflineSynchroSheet()
{
    // Works as for the local access sheet: the error's id identifies the sheet, and the maker
    // holds its own copy of the error.
    const std::optional<SynchroError> &error = m_manager->isShowingActivateOfflineSynchroSheet();
    presentSheet(
        m_activateOfflineSheet, error ? std::optional(QString::number(error->id())) : std::nullopt,
        [this, error] { return new SystemUnableToStartVFSReasonSheet(*m_manager, *error, m_sheetServices, this); },
        [this] { m_manager->setShowingActivateOfflineSynchroSheet(std::nullopt); });
}

void ErrorsListView::presentVersionSelectorSheet()
{
    const std::optional<ConflictsToResolve> &conflicts = m_manager->isShowingVersionSelectorSheet();
    // The id comes from the whole set of conflicts here, not from a single error.
    presentSheet(
        m_versionSelectorSheet, conflicts ? std::optional(conflicts->id()) : std::nullopt,
        [this, conflicts] { return makeConflictVersionSelector(*conflicts); },
        [this] { m_manager->setShowingVersionSelectorSheet(std::nullopt); });
}

void ErrorsListView::presentResolutionTipsSheet()
{
    const std::optional<ExplanationsSheetType> &tips = m_manager->isShowingResolutionTipsSheet();
    presentSheet(
        m_resolutionTipsSheet, tips ? std::optional(tips->id()) : std::nullopt,
        [this, tips]() -> QDialog * {
            // The first three kinds dereference the error of the tips, so whoever sets one of them
            // must supply it. The last kind needs no error and leaves the switch for the return
            // below.
            switch (tips->kind()) {
            case ExplanationsSheetType::Case::invalidSyncDirAccess:
                return new InvalidSyncDirAccessReasonsSheet(*m_manager, *tips->error(), m_sheetServices, this);
            case ExplanationsSheetType::Case::systemSyncDirAccess:
                return new SystemSyncDirAccessReasonsSheet(*m_manager, *tips->error(), m_sheetServices, this);
            case ExplanationsSheetType::Case::systemSyncDirDiskMissing:
                return new SystemSyncDirDiskMissingReasonsSheet(*m_manager, *tips->error(), m_sheetServices, this);
            case ExplanationsSheetType::Case::dataSyncDirChanged:
                break;
            }
            return new DataSyncDirChangedReasonsSheet(*m_manager, m_sheetServices, this);
        },
        [this] { m_manager->setShowingResolutionTipsSheet(std::nullopt); });
}

QDialog *ErrorsListView::makeConflictVersionSelector(const ConflictsToResolve &conflicts)
{
    // The selector is given the container itself, unlike the other sheets, which get the manager
    // and the sheet services.
    return new ConflictVersionSelectorView(m_container, conflicts.errors, this);
}

void ErrorsListView::refreshAlert()
{
    // Makes the alert follow its binding again: it shows only with the manager's flag set and no
    // sheet open.
    m_alert->refresh();
}

} // namespace Lumora
