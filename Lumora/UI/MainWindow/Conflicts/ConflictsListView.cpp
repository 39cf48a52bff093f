/*
 * Builds the conflicts page as a scrolling form and keeps it in step with its view model. User
 * input goes to the model first: typing sets the search, and the start button or a row's button
 * asks for the version selector. The model answers with signals, on which showRows updates the
 * count and the rows, and showVersionSelector opens or closes the sheet. Each time the page is
 * shown it asks the model for a fresh list.
 */
#include "Lumora/UI/MainWindow/Conflicts/ConflictsListView.h"

#include "Lumora/UI/MainWindow/Conflicts/ConflictCellView.h"
#include "Lumora/UI/MainWindow/Conflicts/ConflictsListViewModel.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kConflictsSearchMaximumWidth = 300;
} // namespace

ConflictsListView::ConflictsListView(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_texts(*container.resolve<LocalizedTextLookup>()),
      m_viewModel(new ConflictsListViewModel(container, this)), m_search(new QLineEdit(this)),
      m_selector(new SheetSlot(this))
{
    const LumoraLocalizable &texts = m_texts;
    setObjectName(QStringLiteral("ConflictsListView"));
    setAccessibleName(texts.conflictErrorTitle());
    QVBoxLayout *form = addScrollingForm(this);

    auto *summary = new FormSection(this);
    summary->setObjectName(QStringLiteral("summary"));
    auto *header = new QWidget(summary);
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, AppPadding::padding16);
    headerColumn->setSpacing(AppPadding::padding2);
    m_count = plainLabel(QString(), Font::Tokens::body(), header);
    m_count->setObjectName(QStringLiteral("labelManyConflictTitle"));
    m_count->setWordWrap(true);
    setForeground(m_count, ColorToken::textPrimary);
    auto *hint = plainLabel(texts.labelChooseConflictVersionIndividual(), Font::Tokens::callout(), header);
    hint->setObjectName(QStringLiteral("labelChooseConflictVersionIndividual"));
    hint->setWordWrap(true);
    setForeground(hint, ColorToken::textTertiary);
    headerColumn->addWidget(m_count);
    headerColumn->addWidget(hint);
    summary->setHeader(header);
    // A header alone: no surface under it.
    summary->surface()->hide();

    auto *conflicts = new FormSection(this);
    conflicts->setObjectName(QStringLiteral("conflicts"));
    auto *toolbar = new QWidget(conflicts);
    auto *toolbarRow = new QHBoxLayout(toolbar);
    toolbarRow->setContentsMargins(0, 0, 0, 0);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(texts.conflictsSearchBoxPlaceholder());
    m_search->setAccessibleName(texts.conflictsSearchBoxPlaceholder());
    m_search->setMaximumWidth(kConflictsSearchMaximumWidth);
    // Created under the page in the initialiser list, when the toolbar did not exist yet; moved
    // here before it is laid out.
    m_search->setParent(toolbar);
    m_start = new BorderedProminentButton(texts.buttonStartConflictsResolution(), toolbar);
    m_start->setObjectName(QStringLiteral("buttonStartConflictsResolution"));
    m_start->setAccessibleName(texts.buttonStartConflictsResolution());
    m_search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    toolbarRow->addWidget(m_search, 1, Qt::AlignVCenter);
    toolbarRow->addStretch(1);
    toolbarRow->addWidget(m_start, 0, Qt::AlignVCenter);
    conflicts->setHeader(toolbar);

    form->addWidget(summary);
    form->addWidget(conflicts);
    form->addStretch(1);

    ConflictsListViewModel *model = m_viewModel;
    // The key is the error's id, so a row can stay while its id stays in the list. The factory
    // holds its own copy of the texts, and each row's action its own copy of the error, so no row
    // depends on a list the model has since replaced.
    m_rows = std::make_unique<KeyedRowWidgets<SynchroError, qint64, ConflictCellView>>(
        conflicts->rows(), [](const SynchroError &error) { return error.id(); },
        [model, texts, surface = conflicts->surface()](const SynchroError &error) {
            auto *cell = new ConflictCellView(
                error.metadata.path, [model, error] { model->manageSingleConflict(error); }, texts, surface);
            cell->setObjectName(QStringLiteral("ConflictCellView_") + QString::number(error.id()));
            return cell;
        },
        // The same id keeps its row as it is.
        [](ConflictCellView &, const SynchroError &) {});

    // Connected only now, since showRows uses the count label and the rows made above.
    connect(m_search, &QLineEdit::textChanged, m_viewModel, &ConflictsListViewModel::setSearch);
    connect(m_start, &QPushButton::clicked, m_viewModel, &ConflictsListViewModel::startConflictsResolution);
    connect(m_viewModel, &ConflictsListViewModel::errorsChanged, this, &ConflictsListView::showRows);
    connect(m_viewModel, &ConflictsListViewModel::searchChanged, this, &ConflictsListView::showRows);
    connect(m_viewModel, &ConflictsListViewModel::versionSelectorSheetChanged, this,
            &ConflictsListView::showVersionSelector);
    setFocusProxy(m_search);
    // The model filled its list in its own constructor, before anything was connected, so the
    // first rows have to be asked for.
    showRows();
}

ConflictVersionSelectorView *ConflictsListView::versionSelector() const
{
    return qobject_cast<ConflictVersionSelectorView *>(m_selector->sheet());
}

void ConflictsListView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The model passes over observer changes that leave the ids as they were, such as a new path;
    // this refresh brings those into the errors it filters. It emits errorsChanged, which runs
    // showRows.
    m_viewModel->refreshConflicts();
    m_search->setFocus();
}

void ConflictsListView::showRows()
{
    // The count is of all conflicts, the rows only of those the search lets through: with 5
    // conflicts and 2 matches the title says 5 above 2 rows.
    m_count->setText(m_texts.labelManyConflictTitle(m_viewModel->errors().size()));
    m_rows->setRows(m_viewModel->filteredErrors());
}

void ConflictsListView::showVersionSelector()
{
    const std::optional<ConflictsToResolve> &sheet = m_viewModel->isShowingVersionSelectorSheet();
    // No id means no sheet. The builder carries its own copy of the errors, so the selector gets
    // those that were asked for even if the model's list changes.
    m_selector->present(
        sheet ? std::optional(sheet->id()) : std::nullopt,
        [this, errors = sheet ? sheet->errors : QList<SynchroError>()] {
            return new ConflictVersionSelectorView(m_container, errors, this);
        },
        [model = QPointer(m_viewModel)] {
            // Clearing the property emits versionSelectorSheetChanged, which comes back to
            // showVersionSelector with no id. The model is held by QPointer because it may already
            // be gone while the page is torn down.
            if (model)
                model->setShowingVersionSelectorSheet(std::nullopt);
        });
}

} // namespace Lumora
