/*
 * Builds the batch page: a heading, one exclusive option per strategy, and a row with the apply
 * and manage-individually buttons, all in a scroll area. The view model holds the choice and the
 * loading and error flags. A checked option is passed to the model, whose changed signal runs
 * refresh, which puts the model's state back on the widgets; the error alert has its own signal.
 * Whatever changes the strategy, a click or a call, therefore ends with the same option checked.
 */
#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionView.h"

#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionViewModel.h"
#include "Lumora/UI/MainWindow/Conflicts/StrategyView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kQuickPageSpacing = AppPadding::padding24;
constexpr int kQuickStrategyInset = AppPadding::padding4;
} // namespace

QuickConflictsResolutionView::QuickConflictsResolutionView(QuorvantixDI::SimpleResolvable &container,
                                                           QList<SynchroError> errors, QWidget *parent)
    : QWidget(parent),
      m_viewModel(new QuickConflictsResolutionViewModel(
          container, QuorvantixDI::LazyInjectService<ConflictResolving>(&container), std::move(errors), this))
{
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    // Read from the model because the errors have been moved into it by now. The number is fixed
    // from here on: the heading, the descriptions and the apply button are all worded with it.
    const qsizetype count = m_viewModel->errorsCount();
    setObjectName(QStringLiteral("QuickConflictsResolutionView"));
    setAccessibleName(texts.conflictErrorTitle());
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollView"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBounceBehaviorBasedOnSize(scroll);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);
    // Made without a parent: setWidget below hands it to the scroll area, which then owns it.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    content->setAutoFillBackground(false);

    auto *heading = plainLabel(texts.labelManyConflictTitle(count), Font::Tokens::body(), content);
    heading->setObjectName(QStringLiteral("labelManyConflictTitle"));
    heading->setWordWrap(true);
    setForeground(heading, ColorToken::textPrimary);
    auto *subtitle = plainLabel(texts.labelChooseConflictVersion(), Font::Tokens::callout(), content);
    subtitle->setObjectName(QStringLiteral("labelChooseConflictVersion"));
    subtitle->setWordWrap(true);
    setForeground(subtitle, ColorToken::textTertiary);
    auto *header = new QVBoxLayout;
    header->setSpacing(AppPadding::padding2);
    header->addWidget(heading);
    header->addWidget(subtitle);

    // The picker's label is hidden; it still names the group.
    auto *picker = new QWidget(content);
    picker->setObjectName(QStringLiteral("strategyPicker"));
    picker->setAccessibleName(texts.labelChooseConflictVersion());
    auto *options = new QVBoxLayout(picker);
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(2 * kQuickStrategyInset);
    auto *group = new QButtonGroup(picker);
    group->setExclusive(true);
    for (const UIConflictResolutionStrategy strategy : conflictResolutionStrategyAllCases) {
        // The recommended mark goes to keepMostRecent alone.
        auto *option = new StrategyView(icon(strategy), title(strategy, texts), description(strategy, count, texts),
                                        strategy == UIConflictResolutionStrategy::keepMostRecent,
                                        texts.labelRecommended(), picker);
        option->setObjectName(QStringLiteral("StrategyView_") + rawValue(strategy));
        group->addButton(option);
        options->addWidget(option);
        // refresh and strategyView look options up with at(), which throws for a missing key, so
        // each strategy has to be stored here.
        m_strategies[strategy] = option;
        // In the exclusive group a switch emits toggled twice, off for the old option and on for
        // the new; only the latter carries a choice.
        connect(option, &QAbstractButton::toggled, this, [this, strategy](bool checked) {
            if (checked)
                m_viewModel->setSelectedStrategy(strategy);
        });
    }

    // The alternative on the left, the main action on the right, as in every button row.
    auto *buttons = new ButtonRow(content);
    m_manageIndividually = buttons->addButton(texts.buttonManageIndividually(),
                                              QStringLiteral("buttonManageIndividually"), ButtonRow::Role::other);
    connect(m_manageIndividually, &QPushButton::clicked, m_viewModel,
            &QuickConflictsResolutionViewModel::navigateToConflictList);
    // The button is given the model's own loading flag through the binding, not a copy of it, and
    // applyQuickChange as the task to start.
    m_apply = new LoadingButton(
        m_viewModel->isLoadingButtonBinding(), [model = m_viewModel] { return model->applyQuickChange(); },
        texts.buttonApplyToXFiles(count), container.resolve<Platform::Clock>(), content);
    m_apply->setObjectName(QStringLiteral("buttonApplyToXFiles"));
    buttons->addButton(m_apply, ButtonRow::Role::main);

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kQuickPageSpacing, kQuickPageSpacing, kQuickPageSpacing, kQuickPageSpacing);
    column->setSpacing(kQuickPageSpacing);
    column->addLayout(header);
    column->addWidget(picker);
    column->addWidget(buttons);
    column->addStretch(1);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);

    m_alert = new GenericErrorAlert(m_viewModel->isShowingGenericErrorBinding(), texts, this);
    // The alert listens to alertChanged alone, so choosing a strategy does not touch it.
    connect(m_viewModel, &QuickConflictsResolutionViewModel::alertChanged, m_alert, &GenericErrorAlert::refresh);
    connect(m_viewModel, &QuickConflictsResolutionViewModel::changed, this, &QuickConflictsResolutionView::refresh);
    // No option has been checked so far: this first call checks the model's initial strategy. It
    // uses the options and both buttons, so it has to come after them.
    refresh();
}

void QuickConflictsResolutionView::refresh()
{
    StrategyView *selected = m_strategies.at(m_viewModel->selectedStrategy());
    // Checking an option fires toggled and so setSelectedStrategy, which returns at once because
    // that strategy is already the selected one; there is no loop and no click is tracked.
    if (!selected->isChecked())
        selected->setChecked(true);
    m_apply->refresh();
    // Apply's success pops this page: the list must not be the page it pops.
    m_manageIndividually->setEnabled(!m_viewModel->isLoadingButton());
}

} // namespace Lumora
