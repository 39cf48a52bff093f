/*
 * Builds a confirmation sheet with Cancel and Remove and closes it with the outcome. A press on
 * Remove runs the view model's removeSynchro, whose finished signal leads to finish, which closes
 * the sheet and queues the caller's completion. Meanwhile the view model's loading flag decides
 * whether Cancel is enabled and whether reject does anything.
 */
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kRemoveSynchroConfirmationWidth = 420;
}

RemoveSynchroConfirmationView::RemoveSynchroConfirmationView(QuorvantixDI::SimpleResolvable &container,
                                                             qint32 synchroDbId, Completion completion, QWidget *window)
    : QDialog(nullptr), m_viewModel(new RemoveSynchroConfirmationViewModel(container, synchroDbId, this)),
      m_completion(std::move(completion))
{
    const MainWindowScreenServices services = MainWindowScreenServices::from(container);
    const LumoraLocalizable &texts = services.texts;
    setObjectName(QStringLiteral("RemoveSynchroConfirmationView"));
    SheetHost::configure(this, window);
    setWindowTitle(texts.dialogSyncDeletionWarningTitle());
    setAccessibleName(texts.dialogSyncDeletionWarningTitle());

    auto *title = plainLabel(texts.dialogSyncDeletionWarningTitle(), Font::Tokens::headline(), this);
    title->setObjectName(QStringLiteral("dialogSyncDeletionWarningTitle"));
    services.follow(title, QPalette::WindowText, ColorToken::textPrimary);
    auto *content = plainLabel(texts.dialogSyncDeletionWarningContent(), Font::Tokens::body(), this);
    content->setObjectName(QStringLiteral("dialogSyncDeletionWarningContent"));
    content->setWordWrap(true);
    services.follow(content, QPalette::WindowText, ColorToken::textTertiary);

    auto *buttons = new ButtonRow(this);
    m_cancel = buttons->addButton(texts.buttonCancel(), QStringLiteral("buttonCancel"), ButtonRow::Role::cancel);
    // Goes to the override of reject rather than straight to QDialog, so a click obeys the same
    // loading check as Escape.
    connect(m_cancel, &QPushButton::clicked, this, &RemoveSynchroConfirmationView::reject);
    // The button gets the loading flag as a binding. A write through it emits changed, which runs
    // refresh and so switches Cancel off or on.
    m_remove = new LoadingButton(
        m_viewModel->isLoadingBinding(), [model = m_viewModel] { return model->removeSynchro(); }, texts.buttonRemove(),
        services.clock, this);
    m_remove->setObjectName(QStringLiteral("buttonRemove"));
    buttons->addButton(m_remove, ButtonRow::Role::destructive);
    // The safe answer: Return keeps the synchronisation, as "Keep account" does when signing out.
    m_cancel->setDefault(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(AppPadding::padding16, AppPadding::padding16, AppPadding::padding16,
                               AppPadding::padding16);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(AppPadding::padding4);
    column->addWidget(content);
    column->addSpacing(AppPadding::padding16);
    column->addStretch(1);
    column->addWidget(buttons);
    // With the width fixed, a longer translation of the wrapped text makes the sheet taller, not
    // wider.
    setFixedWidth(kRemoveSynchroConfirmationWidth);

    // Connected once the buttons exist: refresh dereferences m_cancel, which has no value before
    // the constructor assigns it.
    connect(m_viewModel, &RemoveSynchroConfirmationViewModel::changed, this, &RemoveSynchroConfirmationView::refresh);
    connect(m_viewModel, &RemoveSynchroConfirmationViewModel::finished, this, &RemoveSynchroConfirmationView::finish);
    refresh();
    m_remove->setFocus();
}

// QDialog sends both Escape and the close button through this virtual method, so together with the
// Cancel connection one check covers all three.
void RemoveSynchroConfirmationView::reject()
{
    // A removal under way cannot be called back, so the sheet waits for its answer.
    if (m_viewModel->isLoading())
        return;
    QDialog::reject();
}

void RemoveSynchroConfirmationView::refresh()
{
    // Follows the flag both ways, so Cancel comes back when loading ends. Remove is left out
    // because it holds the binding itself.
    m_cancel->setEnabled(!m_viewModel->isLoading());
}

// The context is looked up before closing. The completion is still read after done(), so closing
// must not delete the sheet on the spot; a deferred deletion is fine.
void RemoveSynchroConfirmationView::finish(std::exception_ptr failure)
{
    // Closed first, so the presenter's alert or navigation happens with the sheet gone.
    QObject *context = parentWidget() ? static_cast<QObject *>(parentWidget()) : QCoreApplication::instance();
    // The signal comes from inside removeSynchro, when the loading flag may still be set. Calling
    // done() closes the sheet all the same, where reject() would refuse.
    done(QDialog::Accepted);
    if (!m_completion)
        return;
    // The exchange empties m_completion, so a second finish would find nothing to call. The lambda
    // owns the callback and the error and needs nothing from the sheet when it runs.
    QMetaObject::invokeMethod(
        context, [completion = std::exchange(m_completion, {}), failure] { completion(failure); },
        Qt::QueuedConnection);
}

} // namespace Lumora
