/*
 * Builds the page on which a local and a remote folder are chosen and confirmed, and keeps it in
 * step with two sources: the flow, which holds the choices, and the view model, which holds the
 * loading and error flags. A click goes to the view model or opens the folder chooser, and what
 * changes comes back as a signal from one of the two. refresh() then redraws the page from the
 * current state. It uses the widgets without null checks, which is why the constructor builds them
 * before it connects anything.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroView.h"

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FolderChipView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {

constexpr int kAddFolderSectionSpacing = 16;
constexpr int kAddFolderTitleSpacing = 8;

// Returns the button for the caller to connect. The row around it comes back through the row
// reference, because showAdvancedFolderChip() later inserts the chip there.
QPushButton *addAdvancedFolderSection(FormSection *section, const QString &title, const QString &description,
                                      const QString &buttonTitle, const QString &buttonName, QWidget *&row)
{
    section->rows()->setSpacing(kAddFolderSectionSpacing);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(kAddFolderTitleSpacing);
    auto *titleLabel = plainLabel(title, Font::Tokens::headline(), section);
    setForeground(titleLabel, ColorToken::textPrimary);
    auto *descriptionLabel = plainLabel(description, Font::Tokens::body(), section);
    descriptionLabel->setWordWrap(true);
    setForeground(descriptionLabel, ColorToken::textPrimary);
    texts->addWidget(titleLabel);
    texts->addWidget(descriptionLabel);
    section->rows()->addLayout(texts);

    row = new QWidget(section);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(buttonTitle, row);
    button->setObjectName(buttonName);
    button->setAccessibleName(buttonTitle);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Return with the
    // focus here would press it.
    button->setAutoDefault(false);
    rowLayout->addWidget(button, 0, Qt::AlignVCenter);
    // The row now holds the button at index 0 and this stretch at index 1, which keeps the
    // contents to the leading side.
    rowLayout->addStretch(1);
    section->rows()->addWidget(row);
    return button;
}

// Replaces the row's chip by one for the given name, or by none.
void showAdvancedFolderChip(FolderChipView *&chip, QWidget *row, const std::optional<QString> &name,
                            const QString &objectName)
{
    // An unchanged name keeps its chip, so repeated refreshes do not rebuild it. With a chip for
    // "Photos" and the name "Music", the old chip is deleted here and a new one made below; with
    // no name it is deleted and nothing follows. The chip pointer is the caller's member, so it
    // must be nulled for the next test and the next refresh.
    if (chip && (!name || chip->folderName() != *name)) {
        delete chip;
        chip = nullptr;
    }
    if (!name || chip)
        return;
    chip = new FolderChipView(*name, row);
    chip->setObjectName(objectName);
    // Index 1 lies between the button and the stretch. The cast relies on
    // addAdvancedFolderSection() having given the row a QHBoxLayout.
    static_cast<QHBoxLayout *>(row->layout())->insertWidget(1, chip, 0, Qt::AlignVCenter);
}

} // namespace

AddAdvancedSynchroView::AddAdvancedSynchroView(UIDrive drive, AddAdvancedSynchroFlowViewModel &flow,
                                               const AdvancedSynchroServices &services,
                                               AddAdvancedSynchroViewModel::Actions actions,
                                               QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent), m_flow(&flow), m_folderChooser(services.folderChooser), m_dismiss(actions.dismiss)
{
    // m_dismiss was copied from the actions in the initializer list, so moving them away here
    // still leaves Cancel with its own copy.
    m_viewModel =
        new AddAdvancedSynchroViewModel(std::move(drive), flow, services.creators, std::move(actions), container, this);
    setObjectName(QStringLiteral("AddAdvancedSynchroView"));
    const MainWindowScreenServices screen = MainWindowScreenServices::from(container);
    const LumoraLocalizable &texts = screen.texts;

    auto *titleSection = new FormSection(this);
    auto *title = plainLabel(texts.addAdvancedSyncDialogTitle(), Font::Tokens::bodyEmphasized(), titleSection);
    title->setObjectName(QStringLiteral("addAdvancedSyncDialogTitle"));
    setForeground(title, ColorToken::textPrimary);
    titleSection->setHeader(title);
    // This section carries a header and no rows, so its surface would be an empty card.
    titleSection->surface()->hide();

    auto *localSection = new FormSection(this);
    localSection->setObjectName(QStringLiteral("localFolderSection"));
    auto *selectFolder = addAdvancedFolderSection(
        localSection, texts.addAdvancedSyncLocalFolderTitle(), texts.addAdvancedSyncLocalFolderDescription(),
        texts.buttonSelectFolder(), QStringLiteral("buttonSelectFolder"), m_localRow);
    // Stays in the section for the life of the page; refresh() switches its visibility.
    m_invalidFolderError = plainLabel(texts.errorSelectedFolderIncorrect(), Font::Tokens::subheadline(), localSection);
    m_invalidFolderError->setObjectName(QStringLiteral("errorSelectedFolderIncorrect"));
    m_invalidFolderError->setWordWrap(true);
    // Text takes the strong warning colour; the medium one does not read as text on a light card.
    setForeground(m_invalidFolderError, ColorToken::statusStrongWarning);
    localSection->rows()->addWidget(m_invalidFolderError);

    auto *remoteSection = new FormSection(this);
    remoteSection->setObjectName(QStringLiteral("remoteFolderSection"));
    m_selectLocation = addAdvancedFolderSection(
        remoteSection, texts.addAdvancedSyncRemoteFolderTitle(), texts.addAdvancedSyncRemoteFolderDescription(),
        texts.buttonSelectLocation(), QStringLiteral("buttonSelectLocation"), m_remoteRow);

    auto *buttons = new ButtonRow(this);
    m_cancel = buttons->addButton(texts.buttonCancel(), QStringLiteral("buttonCancel"), ButtonRow::Role::cancel);
    // The button gets the loading flag as a binding. Nothing in the view model writes that flag
    // except this binding's setter, so the button is what drives isLoading().
    m_confirm = new LoadingButton(
        m_viewModel->isLoadingBinding(), [model = m_viewModel] { return model->addSynchro(); }, texts.buttonValidate(),
        screen.clock, this);
    m_confirm->setObjectName(QStringLiteral("buttonValidate"));
    m_confirm->setAccessibleName(texts.buttonValidate());
    buttons->addButton(m_confirm, ButtonRow::Role::main);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(ScrollingForm::kSectionSpacing);
    column->addWidget(titleSection);
    column->addWidget(localSection);
    column->addWidget(remoteSection);
    column->addStretch(1);
    column->addWidget(buttons);

    m_alert = std::make_unique<GenericErrorAlert>(m_viewModel->isShowingGenericErrorBinding(), texts, this);

    connect(selectFolder, &QPushButton::clicked, this, &AddAdvancedSynchroView::chooseLocalFolder);
    connect(m_selectLocation, &QPushButton::clicked, m_viewModel, &AddAdvancedSynchroViewModel::selectRemoteFolder);
    connect(m_cancel, &QPushButton::clicked, this, &AddAdvancedSynchroView::cancel);
    connect(m_viewModel, &AddAdvancedSynchroViewModel::changed, this, &AddAdvancedSynchroView::refresh);
    connect(&flow, &AddAdvancedSynchroFlowViewModel::choicesChanged, this, &AddAdvancedSynchroView::refresh);
    // The flow may already hold choices, for instance after a trip to the remote folder picker,
    // and their chips must show at once.
    refresh();
}

// Defined here because the header only forward-declares GenericErrorAlert, and the unique_ptr
// needs the complete type to delete it.
AddAdvancedSynchroView::~AddAdvancedSynchroView() = default;

void AddAdvancedSynchroView::cancel()
{
    if (m_viewModel->isLoading() || !m_dismiss)
        return;
    m_dismiss();
}

void AddAdvancedSynchroView::chooseLocalFolder()
{
    m_viewModel->folderChooserOpened();
    if (!m_folderChooser)
        return;
    // The answer may arrive after the page and its view model are gone; the QPointer is null by
    // then and the answer is dropped.
    m_folderChooser->chooseFolder(this, [model = QPointer(m_viewModel)](std::optional<QUrl> folder) {
        if (model)
            model->handleSelectedDirectory(std::move(folder));
    });
}

void AddAdvancedSynchroView::refresh()
{
    std::optional<QString> localName;
    std::optional<QString> remoteName;
    // QUrl::fileName() is empty for a path ending in a slash: "/home/Photos/" gives "Photos" only
    // once the slash is stripped.
    if (m_flow && m_flow->localFolder())
        localName = m_flow->localFolder()->adjusted(QUrl::StripTrailingSlash).fileName();
    if (m_flow && m_flow->selectedRemoteFolder())
        remoteName = m_flow->selectedRemoteFolder()->name();
    showAdvancedFolderChip(m_localChip, m_localRow, localName, QStringLiteral("FolderChipView_local"));
    showAdvancedFolderChip(m_remoteChip, m_remoteRow, remoteName, QStringLiteral("FolderChipView_remote"));
    m_invalidFolderError->setVisible(m_viewModel->isShowingInvalidFolderError());
    // A flow that has been destroyed counts as having no valid choices.
    m_confirm->setActionEnabled(m_flow && m_flow->isAdvancedSynchroValid());
    m_confirm->refresh();
    m_cancel->setEnabled(!m_viewModel->isLoading());
    // The picker replaces this page, whose creation would then lose its outcome.
    m_selectLocation->setEnabled(!m_viewModel->isLoading());
    m_alert->refresh();
}

} // namespace Lumora
