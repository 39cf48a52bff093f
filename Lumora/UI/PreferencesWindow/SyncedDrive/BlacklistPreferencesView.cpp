/*
 * Lets the user pick the folders of one synchronisation in a tree and save or leave. A toggle goes
 * from the tree to the view model, whose changed signal brings refresh to update Save and the
 * error alert. The tree's children come from a fetcher the caller passes in, and engineFetcher
 * makes the one that asks the engine. Loading starts on show, so the tree is built first and
 * receives the loaded set through refresh.
 */
#include "Lumora/UI/PreferencesWindow/SyncedDrive/BlacklistPreferencesView.h"

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/BlacklistPreferencesViewModel.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/EngineFileTreeChildrenFetcher.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FoldersToSynchroView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kBlacklistButtonsPadding = 8;
}

std::shared_ptr<FileTreeChildrenFetcher>
BlacklistPreferencesView::engineFetcher(qint64 userDbId, qint64 driveId, std::optional<QString> rootNodeId,
                                        QuorvantixDI::SimpleResolvable &container)
{
    // The casts do not check the ids, which must fit in 32 bits, at most 2147483647.
    return EngineFileTreeChildrenFetcher::create(qint32(userDbId), qint32(driveId), std::move(rootNodeId), container);
}

BlacklistPreferencesView::BlacklistPreferencesView(QuorvantixDI::SimpleResolvable &container, qint64 synchroDbId,
                                                   std::shared_ptr<FileTreeChildrenFetcher> childrenFetcher,
                                                   QWidget *parent)
    : QWidget(parent), m_viewModel(new BlacklistPreferencesViewModel(container, qint32(synchroDbId), this))
{
    const MainWindowScreenServices services = MainWindowScreenServices::from(container);
    const LumoraLocalizable &texts = services.texts;
    setObjectName(QStringLiteral("BlacklistPreferencesView"));

    // Edits go through the binding, while the initial set is handed over separately and replaced
    // from refresh once it changes.
    m_folders = new FoldersToSynchroView(m_viewModel->blackListBinding(), m_viewModel->initialBlacklist(),
                                         std::move(childrenFetcher), texts, this);
    m_folders->setObjectName(QStringLiteral("FoldersToSynchroView"));
    connect(m_folders, &FoldersToSynchroView::folderToggled, m_viewModel,
            &BlacklistPreferencesViewModel::folderToggled);

    auto *buttons = new QGroupBox(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    auto *box = new QHBoxLayout(buttons);
    box->setContentsMargins(kBlacklistButtonsPadding, kBlacklistButtonsPadding, kBlacklistButtonsPadding,
                            kBlacklistButtonsPadding);
    auto *row = new ButtonRow(buttons);
    box->addWidget(row);
    m_cancel = row->addButton(texts.buttonCancel(), QStringLiteral("buttonCancel"), ButtonRow::Role::cancel);
    // Leaves through the view model without starting a save.
    connect(m_cancel, &QPushButton::clicked, m_viewModel, &BlacklistPreferencesViewModel::goBack);
    // The button drives the task from saveChanges and shares the loading flag through its binding.
    // The lambda captures the view model alone, not the view.
    m_save = new LoadingButton(
        m_viewModel->isLoadingButtonBinding(), [model = m_viewModel] { return model->saveChanges(); },
        texts.buttonSave(), services.clock, buttons);
    m_save->setObjectName(QStringLiteral("buttonSave"));
    row->addButton(m_save, ButtonRow::Role::main);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    // The stretch gives the tree the spare height, and the button box keeps its own.
    column->addWidget(m_folders, 1);
    column->addWidget(buttons);

    // Created before the first refresh, which dereferences the alert, the tree and the Save
    // button.
    m_errorAlert = new GenericErrorAlert(m_viewModel->isShowingGenericErrorAlertBinding(), texts, this);
    connect(m_viewModel, &BlacklistPreferencesViewModel::changed, this, &BlacklistPreferencesView::refresh);
    // Called once by hand, because the signal only reports later changes and Save needs its state
    // from the start.
    refresh();
}

void BlacklistPreferencesView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs on each show event, those of the window system included, so load can be called several
    // times for one view.
    m_viewModel->load();
}

void BlacklistPreferencesView::refresh()
{
    // The tree starts over only when the loaded set arrives.
    if (m_viewModel->initialBlacklist() != m_shownInitialBlacklist) {
        // Stored before the tree is told, so a changed signal raised meanwhile finds the sets
        // equal and does not start the tree over again. After a mere folder toggle the initial set
        // is the same, and the tree keeps its state.
        m_shownInitialBlacklist = m_viewModel->initialBlacklist();
        m_folders->setInitialBlackList(m_shownInitialBlacklist);
    }
    // Asked again on each change, since a toggle or a finished load can alter the answer.
    m_save->setActionEnabled(m_viewModel->canSave());
    m_errorAlert->refresh();
}

} // namespace Lumora
