/*
 * Builds the upload sheet's widgets once and then keeps them in step with the view model. The
 * check box, Send and Cancel call the model's methods, and its changed signal comes back to
 * refresh, which rereads the state. A failure is passed on as errorRaised. Closing takes a round
 * trip: reject only asks the model, and its dismissRequested signal closes the dialog.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/SendDebugFolderView.h"

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/SendDebugFolderViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace Lumora {

SendDebugFolderView::SendDebugFolderView(QuorvantixDI::SimpleResolvable &container, QWidget *window)
    : QDialog(nullptr), m_viewModel(new SendDebugFolderViewModel(container, this)),
      m_lastSessionOnly(new QCheckBox(this)), m_progressBar(new QProgressBar(this))
{
    const MainWindowScreenServices services = MainWindowScreenServices::from(container);
    const LumoraLocalizable &texts = services.texts;
    setObjectName(QStringLiteral("SendDebugFolderView"));
    SheetHost::configure(this, window);
    setWindowTitle(texts.logUploadPopupTitle());
    setAccessibleName(texts.logUploadPopupTitle());

    auto *title = plainLabel(texts.logUploadPopupTitle(), Font::Tokens::headline(), this);
    title->setObjectName(QStringLiteral("logUploadPopupTitle"));
    setForeground(title, ColorToken::textPrimary);
    auto *recommendation = plainLabel(texts.largeFolderRecommendation(), Font::Tokens::body(), this);
    recommendation->setObjectName(QStringLiteral("largeFolderRecommendation"));
    recommendation->setWordWrap(true);
    setForeground(recommendation, ColorToken::textTertiary);

    m_lastSessionOnly->setObjectName(QStringLiteral("sendLastSessionOnly"));
    m_lastSessionOnly->setText(texts.sendLastSessionOnly());
    m_lastSessionOnly->setAccessibleName(texts.sendLastSessionOnly());
    // One way only: refresh does not write the check box. The two agree from the start because a
    // new QCheckBox is unchecked and the model's flag begins as false.
    connect(m_lastSessionOnly, &QCheckBox::toggled, m_viewModel,
            &SendDebugFolderViewModel::setShouldOnlySendLastSession);

    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setAccessibleName(texts.logUploadPopupTitle());
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);

    auto *buttons = new ButtonRow(this);
    m_cancelButton = buttons->addButton(texts.buttonCancel(), QStringLiteral("buttonCancel"), ButtonRow::Role::cancel);
    connect(m_cancelButton, &QPushButton::clicked, this, &SendDebugFolderView::reject);
    // The lambda copies the model pointer rather than capturing this; the model is a child of the
    // dialog.
    m_sendButton = new LoadingButton(
        m_viewModel->isStartingDebugFolderUploadBinding(), [model = m_viewModel] { return model->send(); },
        texts.buttonSend(), services.clock, this);
    m_sendButton->setObjectName(QStringLiteral("buttonSend"));
    buttons->addButton(m_sendButton, ButtonRow::Role::main);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(AppPadding::padding16, AppPadding::padding16, AppPadding::padding16,
                               AppPadding::padding16);
    column->addWidget(title);
    column->addSpacing(AppPadding::padding4);
    column->addWidget(recommendation);
    column->addWidget(m_lastSessionOnly);
    column->addSpacing(AppPadding::padding8);
    column->addWidget(m_progressBar);
    column->addStretch(1);
    column->addWidget(buttons);
    setMinimumWidth(420);

    connect(m_viewModel, &SendDebugFolderViewModel::changed, this, &SendDebugFolderView::refresh);
    connect(m_viewModel, &SendDebugFolderViewModel::errorRaised, this, &SendDebugFolderView::errorRaised);
    // Calls the base reject by name. The override would go back to the model's cancel, which when
    // idle emits dismissRequested again, without end.
    connect(m_viewModel, &SendDebugFolderViewModel::dismissRequested, this, [this] { QDialog::reject(); });
    // No signal has arrived yet, so this call sets the starting look: Send enabled, the bar hidden
    // and at 0.
    refresh();
    m_sendButton->setFocus();
}

// Leaves the dialog open while an upload runs, until the engine has answered the cancel request or
// a status ends the upload.
void SendDebugFolderView::reject()
{
    // Escape and the close button cancel as the Cancel button does.
    m_viewModel->cancel();
}

void SendDebugFolderView::refresh()
{
    // Disabled while starting (its own loading flag) and while an upload runs.
    m_sendButton->setActionEnabled(!m_viewModel->isSendingDebugFolder());
    m_progressBar->setVisible(m_viewModel->isSendingDebugFolder());
    // QProgressBar ignores a value outside its range. The tracker's clamp therefore makes a
    // reported 104 show as 100 instead of leaving the bar where it was.
    m_progressBar->setValue(int(std::lround(m_viewModel->progressValue())));
}

} // namespace Lumora
