/*
 * Builds a modal-style sheet around a private copy of the current option. The picker reads and
 * changes that copy alone, so nothing outside the dialog learns of a selection until confirm()
 * passes it to the callback. Rejecting the dialog leaves the callback uncalled and the copy is
 * dropped with the sheet.
 */
#include "Lumora/UI/PreferencesWindow/General/DistributionChannelView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

// The option list is fixed here from containsStaffUser; a later change of that flag does not reach
// an open sheet. QDialog itself gets no parent, and the parent argument goes to
// SheetHost::configure instead.
DistributionChannelView::DistributionChannelView(BetaOption current, bool containsStaffUser,
                                                 const LumoraLocalizable &texts,
                                                 std::function<void(BetaOption)> onConfirm, QWidget *parent)
    : QDialog(nullptr), m_onConfirm(std::move(onConfirm)), m_betaOption(current)
{
    setObjectName(QStringLiteral("DistributionChannelView"));
    SheetHost::configure(this, parent);
    setWindowTitle(texts.betaProgramTitle());

    auto *title = plainLabel(texts.betaProgramTitle(), Font::Tokens::headline(), this);
    title->setObjectName(QStringLiteral("betaProgramTitle"));
    setForeground(title, ColorToken::textPrimary);
    auto *description = plainLabel(texts.betaProgramDescription(), Font::Tokens::body(), this);
    description->setObjectName(QStringLiteral("betaProgramDescription"));
    description->setWordWrap(true);
    setForeground(description, ColorToken::textTertiary);

    // The binding's two lambdas work on m_betaOption, which the initialiser list has already set
    // to the current option, so the getter has a valid value from the picker's first read.
    m_picker = new OptionPicker<BetaOption>(
        texts.accessibilityBetaProgramPicker(), BetaOption::availableOptions(containsStaffUser),
        Binding<BetaOption>([this] { return m_betaOption; },
                            [this](const BetaOption &option) { m_betaOption = option; }),
        texts, this);
    m_picker->setObjectName(QStringLiteral("accessibilityBetaProgramPicker"));
    m_picker->setLabelHidden(true);

    auto *buttons = new ButtonRow(this);
    m_cancel = buttons->addButton(texts.buttonCancel(), QStringLiteral("buttonCancel"), ButtonRow::Role::cancel);
    m_confirm = buttons->addButton(texts.buttonValidate(), QStringLiteral("buttonValidate"), ButtonRow::Role::main);
    // Confirm goes through confirm() and not straight to accept(), because the choice has to be
    // handed over first. Cancel goes straight to reject(), which never touches m_onConfirm.
    connect(m_confirm, &QPushButton::clicked, this, &DistributionChannelView::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(AppPadding::padding16, AppPadding::padding16, AppPadding::padding16,
                               AppPadding::padding16);
    // With the layout's own spacing at zero, the gaps are exactly those added below: 4 between
    // title and description, padding16 around the picker.
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(4);
    column->addWidget(description);
    column->addSpacing(AppPadding::padding16);
    column->addWidget(m_picker);
    column->addSpacing(AppPadding::padding16);
    column->addWidget(buttons);
    // The dialog is not shown yet; Qt remembers the request and gives the picker the focus once
    // the window becomes active.
    m_picker->setFocus();
}

// The callback gets the option by value and runs before accept(), so it is called while the dialog
// is still open. An empty callback is allowed: the sheet then just closes.
void DistributionChannelView::confirm()
{
    // The sheet closes at once; what the choice asks for goes on without it.
    if (m_onConfirm)
        m_onConfirm(m_betaOption);
    accept();
}

} // namespace Lumora
