/*
 * Builds the page that lists a drive's advanced synchronisations and opens the dialogs that add
 * and remove them. The lasting widgets are made once in the constructor; after that the view
 * model's changed signal runs refresh, which reads the state back from the model. The first show
 * event starts the load. A cell's delete action reaches the model as a request, returns as
 * deletionRequested and opens the confirmation, whose result goes to the model again.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroView.h"

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroCellView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroViewModel.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Utils/Previews/PreviewHelper.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

namespace {

constexpr int kListHeaderSpacing = 4;

QWidget *advancedSynchroHeader(const LumoraLocalizable &texts, QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("advancedSyncHeader"));
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kListHeaderSpacing);
    auto *title = plainLabel(texts.addAdvancedSyncDialogTitle(), Font::Tokens::bodyEmphasized(), header);
    title->setObjectName(QStringLiteral("addAdvancedSyncDialogTitle"));
    setForeground(title, ColorToken::textPrimary);
    auto *description = plainLabel(texts.advancedSyncDescription(), Font::Tokens::subheadline(), header);
    description->setObjectName(QStringLiteral("advancedSyncDescription"));
    description->setWordWrap(true);
    setForeground(description, ColorToken::textTertiary);
    column->addWidget(title);
    column->addWidget(description);
    return header;
}

} // namespace

AdvancedSynchroView::AdvancedSynchroView(UIDrive drive, AdvancedSynchroServices services,
                                         QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_container(container),
      m_viewModel(new AdvancedSynchroViewModel(std::move(drive), container, this))
{
    setObjectName(QStringLiteral("AdvancedSynchroView"));
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    QVBoxLayout *form = addScrollingForm(this);

    form->addWidget(advancedSynchroHeader(texts, this));

    // The placeholder is an ordinary cell fed with a preview synchronisation, no ids and a delete
    // callback that does nothing, so it needs no loaded data.
    m_placeholder = new AdvancedSynchroCellView(
        PreviewHelper::synchro(), std::nullopt, std::nullopt, [] {}, AdvancedSynchroCellView::Kind::placeholder,
        container, this);
    form->addWidget(m_placeholder);

    auto *cells = new QWidget(this);
    cells->setObjectName(QStringLiteral("advancedSynchroCells"));
    auto *cellColumn = new QVBoxLayout(cells);
    cellColumn->setContentsMargins(0, 0, 0, 0);
    cellColumn->setSpacing(ScrollingForm::kSectionSpacing);
    form->addWidget(cells);
    // Callbacks handed to cells hold the model through a QPointer, which turns null when the model
    // is destroyed; a late call then does nothing.
    const QPointer<AdvancedSynchroViewModel> model(m_viewModel);
    // Rows are matched by dbId, so a reload that still contains an id keeps that id's widget
    // instead of building a new one.
    m_cells = std::make_unique<KeyedRowWidgets<UISynchro, qint64, AdvancedSynchroCellView>>(
        cellColumn, [](const UISynchro &synchro) { return synchro.dbId; },
        [this, model](const UISynchro &synchro) {
            // Both ids are read when the cell is made. The model stores them before it replaces
            // its list and emits changed, so cells built from a loaded list get that drive's ids.
            return new AdvancedSynchroCellView(
                synchro, m_viewModel->userDbId(), m_viewModel->driveId(),
                [model, synchro] {
                    if (model)
                        model->requestDeletion(synchro);
                },
                AdvancedSynchroCellView::Kind::live, m_container, nullptr);
        },
        // A kept cell keeps what it took when it was made: its modes and its state.
        [](AdvancedSynchroCellView &, const UISynchro &) {});

    m_add = new BorderedProminentButton(texts.buttonAddAdvancedSync(), this);
    m_add->setObjectName(QStringLiteral("buttonAddAdvancedSync"));
    m_add->setAccessibleName(texts.buttonAddAdvancedSync());
    form->addWidget(m_add, 0, Qt::AlignLeft);
    form->addStretch(1);
    m_addFlow = new SheetSlot(this);
    m_removal = new SheetSlot(this);

    // The alert must exist before the first refresh below, which calls it without a null test.
    m_alert = std::make_unique<GenericErrorAlert>(m_viewModel->isShowingGenericErrorBinding(), texts, this);

    connect(m_add, &QPushButton::clicked, this, &AdvancedSynchroView::showAddFlow);
    connect(m_viewModel, &AdvancedSynchroViewModel::changed, this, &AdvancedSynchroView::refresh);
    connect(m_viewModel, &AdvancedSynchroViewModel::deletionRequested, this,
            &AdvancedSynchroView::presentRemovalConfirmation);
    // Nothing has emitted changed yet, so the initial state is applied by hand: the model starts
    // as loading, which shows the placeholder and leaves the cells empty.
    refresh();
}

// Defaulted here, where the cell and alert types are complete, because the unique_ptr members need
// complete types to delete what they hold.
AdvancedSynchroView::~AdvancedSynchroView() = default;

AdvancedSynchroCellView *AdvancedSynchroView::cell(qint64 synchroDbId) const
{
    return m_cells->widget(synchroDbId);
}

// Null when the slot holds no dialog of this type.
AddAdvancedSynchroFlowView *AdvancedSynchroView::addFlow() const
{
    return qobject_cast<AddAdvancedSynchroFlowView *>(m_addFlow->sheet());
}

RemoveSynchroConfirmationView *AdvancedSynchroView::removalConfirmation() const
{
    return qobject_cast<RemoveSynchroConfirmationView *>(m_removal->sheet());
}

void AdvancedSynchroView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_hasAppeared)
        return;
    // Set before the load starts, so hiding and showing the page again does not load a second
    // time. Later reloads come from additions and removals.
    m_hasAppeared = true;
    Platform::runDetached(m_viewModel->load(), QStringLiteral("Advanced syncs"));
}

void AdvancedSynchroView::refresh()
{
    m_placeholder->setVisible(m_viewModel->isLoading());
    // Rows stay untouched while loading. A successful first load emits changed three times: at the
    // start, when the list is stored, and once loading is false. Only the third passes this test,
    // so the cells appear in the same refresh that hides the placeholder.
    if (!m_viewModel->isLoading())
        m_cells->setRows(m_viewModel->advancedSynchros());
    m_alert->refresh();
}

void AdvancedSynchroView::showAddFlow()
{
    // The press is recorded before the slot is asked to present, so the event does not depend on
    // the user finishing the flow.
    m_viewModel->addPressed();
    // One add flow at a time; it goes with this page.
    m_addFlow->present(QStringLiteral("addAdvancedSynchro"), [this]() -> QDialog * {
        const QPointer<AdvancedSynchroViewModel> model(m_viewModel);
        return new AddAdvancedSynchroFlowView(
            m_viewModel->drive(),
            [model] {
                if (model)
                    model->handleSynchroIsAdded();
            },
            m_services, m_container, window());
    });
}

void AdvancedSynchroView::presentRemovalConfirmation()
{
    // Taken as a copy, because the model's own value is cleared when the sheet ends.
    const std::optional<UISynchro> synchro = m_viewModel->synchroToDelete();
    // A request that arrives while a confirmation is open does not open another one.
    if (!synchro || m_removal->sheet())
        return;
    const QPointer<AdvancedSynchroViewModel> model(m_viewModel);
    m_removal->present(
        QString::number(synchro->dbId),
        [this, model, dbId = synchro->dbId]() -> QDialog * {
            return new RemoveSynchroConfirmationView(
                m_container, static_cast<qint32>(dbId),
                [model](std::exception_ptr failure) {
                    if (!model)
                        return;
                    // The request is over whether the removal succeeded or failed, so it is
                    // cleared before the outcome is handled.
                    model->clearSynchroToDelete();
                    // Only the presence of an exception is passed on: a null pointer means success
                    // and reloads the list, anything else shows the generic alert.
                    model->handleSynchroIsDeleted(failure != nullptr);
                },
                window());
        },
        // A cancelled sheet calls nothing: the request it was opened for ends with it.
        [model] {
            if (model)
                model->clearSynchroToDelete();
        });
}

} // namespace Lumora
