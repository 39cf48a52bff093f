/*
 * Lets the user pick a folder in the drive's remote tree, or create one there. The tree works
 * through three callbacks into the view model: one fetches subfolders, one reports the selection,
 * one creates a folder. A selection goes to the model, whose changed signal runs refresh, and that
 * decides whether Select can be pressed. Confirming and cancelling are both passed to the model;
 * the page closes nothing itself.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/SelectRemoteFolderView.h"

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/SelectRemoteFolderViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeView.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kRemoteFolderPageSpacing = 16;
} // namespace

SelectRemoteFolderView::SelectRemoteFolderView(UIDrive drive, AddAdvancedSynchroFlowViewModel &flow,
                                               QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent), m_viewModel(new SelectRemoteFolderViewModel(std::move(drive), flow, container, this)),
      m_tree(new RemoteFolderTreeView(this))
{
    setObjectName(QStringLiteral("SelectRemoteFolderView"));
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());

    auto *title = plainLabel(texts.addAdvancedSyncRemoteFolderTitle(), Font::Tokens::bodyEmphasized(), this);
    title->setObjectName(QStringLiteral("addAdvancedSyncRemoteFolderTitle"));
    setForeground(title, ColorToken::textPrimary);
    m_tree->setObjectName(QStringLiteral("RemoteFolderTreeView"));
    m_tree->setAccessibleName(texts.addAdvancedSyncRemoteFolderTitle());
    m_tree->setMinimumHeight(kMinimumTreeHeight);

    auto *buttons = new ButtonRow(this);
    QPushButton *cancel =
        buttons->addButton(texts.buttonCancel(), QStringLiteral("buttonCancel"), ButtonRow::Role::cancel);
    m_select = buttons->addButton(texts.buttonSelect(), QStringLiteral("buttonSelect"), ButtonRow::Role::main);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(kRemoteFolderPageSpacing);
    column->addWidget(title);
    // The stretch of 1 gives spare height to the tree, while the title and buttons keep theirs.
    column->addWidget(m_tree, 1);
    column->addWidget(buttons);

    // Created before the connections and the closing refresh, because refresh uses the alert
    // without a null test.
    m_alert = std::make_unique<GenericErrorAlert>(m_viewModel->isShowingGenericErrorBinding(), texts, this);

    connect(cancel, &QPushButton::clicked, this, &SelectRemoteFolderView::cancel);
    connect(m_select, &QPushButton::clicked, m_viewModel, &SelectRemoteFolderViewModel::confirmSelection);
    connect(m_viewModel, &SelectRemoteFolderViewModel::changed, this, &SelectRemoteFolderView::refresh);

    // The tree's callbacks capture this pointer rather than the page. Fetching and creating are
    // static functions that receive the QPointer itself, so the call does not need a living model;
    // the selection callback tests it here.
    const QPointer<SelectRemoteFolderViewModel> model(m_viewModel);
    // Runs after the connections are made, so a selection reported from here on already reaches
    // refresh.
    m_tree->apply(
        {m_viewModel->rootItem()},
        [model](FileTreeItem item) { return SelectRemoteFolderViewModel::fetchSubFolders(model, std::move(item)); },
        [model](std::optional<FileTreeItem> item) {
            if (model)
                model->setSelectedFolder(std::move(item));
        },
        [model](FileTreeItem folder, QString name) {
            return SelectRemoteFolderViewModel::createFolder(model, std::move(folder), std::move(name));
        });
    // Sets the starting state without waiting for a signal.
    refresh();
}

SelectRemoteFolderView::~SelectRemoteFolderView() = default;

void SelectRemoteFolderView::cancel()
{
    m_viewModel->cancel();
}

void SelectRemoteFolderView::refresh()
{
    // No selection means a disabled Select button, so a click cannot confirm an empty choice.
    m_select->setEnabled(m_viewModel->selectedFolder().has_value());
    m_alert->refresh();
}

} // namespace Lumora
