/*
 * Builds the form for one of two kinds of rule and carries a save from the add button to the view
 * model and back. An application rule gets the picker and a name field, any other kind gets a
 * description, a pattern field and the notify box. Every change of the text runs refresh, which
 * derives the button's state and the problem label from the field and the last refusal. The save
 * runs as a coroutine that can outlast the sheet, so it reads its input before waiting and looks
 * at the guarded pointer again afterwards.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesSheet.h"

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

SynchroRulesPreferencesSheet::SynchroRulesPreferencesSheet(QuorvantixDI::SimpleResolvable &container,
                                                           SynchroRulesPreferencesDetailViewModel &viewModel,
                                                           QWidget *asking)
    : QDialog(nullptr), m_viewModel(&viewModel), m_item(viewModel.item()),
      m_texts(MainWindowScreenServices::from(container).texts), m_input(new QLineEdit(this))
{
    const MainWindowScreenServices services = MainWindowScreenServices::from(container);
    const LumoraLocalizable &texts = services.texts;
    setObjectName(QStringLiteral("SynchroRulesPreferencesSheet"));
    SheetHost::configure(this, asking);
    setWindowTitle(texts.dialogNewExclusionRuleTitle());
    setAccessibleName(texts.dialogNewExclusionRuleTitle());

    auto *title = plainLabel(texts.dialogNewExclusionRuleTitle(), Font::Tokens::headline(), this);
    title->setObjectName(QStringLiteral("dialogNewExclusionRuleTitle"));
    setForeground(title, ColorToken::textPrimary);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Decides which of m_appPicker and m_notify is created; the other stays null. canAddRule and
    // save test m_appPicker to tell the two kinds apart, so exactly one of them must exist.
    const bool isApps = m_item == SynchroRulesItem::apps;
    const QString placeholder = isApps ? texts.labelApplicationName() : texts.filesToExclude();
    if (isApps) {
        m_appPicker = new QComboBox(this);
        m_appPicker->setObjectName(QStringLiteral("labelAppID"));
        m_appPicker->setAccessibleName(texts.labelAppID());
        m_appPicker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The identifiers as the offered table orders them, each its own label.
        for (auto entry = viewModel.appList().cbegin(); entry != viewModel.appList().cend(); ++entry)
            m_appPicker->addItem(entry.key(), entry.key());
        form->addRow(texts.labelAppID(), m_appPicker);
    } else {
        auto *description = plainLabel(texts.excludeRuleDescription(), Font::Tokens::callout(), this);
        description->setObjectName(QStringLiteral("excludeRuleDescription"));
        description->setWordWrap(true);
        setForeground(description, ColorToken::textSecondary);
        form->addRow(description);
    }
    m_input->setObjectName(isApps ? QStringLiteral("labelApplicationName") : QStringLiteral("filesToExclude"));
    m_input->setPlaceholderText(placeholder);
    m_input->setAccessibleName(placeholder);
    // A paste of 40000 characters leaves 32768 in the field, one above the limit, so canAddRule
    // returns false and refresh shows the problem. With a limit of 32767 the shortened text would
    // pass as valid.
    m_input->setMaxLength(kMaxRuleLength + 1);
    form->addRow(placeholder, m_input);
    m_problem = plainLabel({}, Font::Tokens::subheadline(), this);
    m_problem->setObjectName(QStringLiteral("ruleProblem"));
    m_problem->setWordWrap(true);
    setForeground(m_problem, ColorToken::statusStrongWarning);
    m_problem->hide();
    form->addRow(m_problem);
    if (!isApps) {
        m_notify = new QCheckBox(texts.notifyOnFileExcluded(), this);
        m_notify->setObjectName(QStringLiteral("notifyOnFileExcluded"));
        m_notify->setAccessibleName(texts.notifyOnFileExcluded());
        form->addRow(m_notify);
    }

    auto *buttons = new ButtonRow(this);
    QPushButton *cancel =
        buttons->addButton(texts.buttonCancel(), QStringLiteral("buttonCancel"), ButtonRow::Role::cancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The button reads and writes m_isCreatingExclusion through the binding, and each write
    // refreshes the sheet. The action captures guarded pointers rather than this, because the task
    // it starts may still be running when the sheet is gone.
    m_addButton = new LoadingButton(
        Binding<bool>(
            this, [this] { return m_isCreatingExclusion; },
            [this](const bool &value) {
                m_isCreatingExclusion = value;
                refresh();
            }),
        [sheet = QPointer(this), model = QPointer(&viewModel)] { return save(sheet, model); },
        texts.buttonAddFileExclusionRule(), services.clock, this);
    m_addButton->setObjectName(QStringLiteral("buttonAddFileExclusionRule"));
    buttons->addButton(m_addButton, ButtonRow::Role::main);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(AppPadding::padding16, AppPadding::padding16, AppPadding::padding16,
                               AppPadding::padding16);
    column->addWidget(title);
    column->addSpacing(AppPadding::padding4);
    column->addLayout(form);
    column->addStretch(1);
    column->addWidget(buttons);
    setMinimumWidth(420);

    // Connected only now because refresh uses m_problem and m_addButton, which hold no valid
    // pointer until they are created above.
    connect(m_input, &QLineEdit::textChanged, this, [this] {
        // Another rule: the refusal was of the one before.
        m_wasRefused = false;
        refresh();
    });
    if (m_appPicker) {
        // The picker was filled before this connection, so its move to the first entry went
        // unnoticed; that is why selectApp is also called directly below. With nothing offered,
        // the current data is an empty string and the field stays empty.
        connect(m_appPicker, &QComboBox::currentIndexChanged, this,
                [this] { selectApp(m_appPicker->currentData().toString()); });
        // The first offered application comes chosen, its name in the field.
        selectApp(m_appPicker->currentData().toString());
    }
    // On the pattern page no text has been set yet, so no signal has run refresh; this call gives
    // the button its first state.
    refresh();
    m_input->setFocus();
}

// Accepts 1 to 32767 characters, counted as QString counts them, in UTF-16 units. An application
// rule also needs a chosen identifier, so an empty picker blocks adding even when a name has been
// typed. Both refresh and save ask here, which keeps the button and the save in agreement.
bool SynchroRulesPreferencesSheet::canAddRule() const
{
    if (m_input->text().isEmpty() || m_input->text().size() > kMaxRuleLength)
        return false;
    return !m_appPicker || !m_appPicker->currentData().toString().isEmpty();
}

void SynchroRulesPreferencesSheet::selectApp(const QString &appId)
{
    // Another identifier brings its own name, replacing whatever was typed.
    if (!m_viewModel)
        return;
    // An identifier that is no longer in the table leaves the field alone. Setting a different
    // text emits textChanged, which clears an earlier refusal and refreshes the button, so neither
    // is done here.
    const auto found = m_viewModel->appList().constFind(appId);
    if (found != m_viewModel->appList().cend())
        m_input->setText(found.value());
}

// Must run after any change of the text, m_wasRefused or the creating flag, since nothing else
// updates the button and the label.
void SynchroRulesPreferencesSheet::refresh()
{
    m_addButton->setActionEnabled(canAddRule());
    m_addButton->refresh();
    const LumoraLocalizable &texts = m_texts;
    // Length is tested first, so a text that is too long shows that message even after a refusal.
    // When neither applies the old message stays in the label, which is hidden below.
    if (m_input->text().size() > kMaxRuleLength)
        m_problem->setText(texts.errorExclusionRuleTooLong(QString::number(kMaxRuleLength)));
    else if (m_wasRefused)
        m_problem->setText(texts.errorExclusionRuleRefused());
    m_problem->setVisible(m_input->text().size() > kMaxRuleLength || m_wasRefused);
}

// Static, with its pointers taken by value, so that they live in the coroutine's own frame. A
// member coroutine would hold a bare this, which could dangle once the sheet is deleted during the
// wait.
QCoro::Task<> SynchroRulesPreferencesSheet::save(QPointer<SynchroRulesPreferencesSheet> sheet,
                                                 QPointer<SynchroRulesPreferencesDetailViewModel> model)
{
    // Closed before the save began: nothing to add.
    if (!sheet || !model || !sheet->canAddRule())
        co_return;
    // Copied before the first wait, so the save sends the text as it was when it began, even if
    // the field is edited meanwhile.
    const QString input = sheet->m_input->text();
    bool accepted = false;
    // The picker and the notify box are read while the arguments are evaluated, before the
    // coroutine suspends, so the sheet checked above is still there. After the wait it has to be
    // checked again.
    if (sheet->m_appPicker)
        accepted = co_await model->saveApp(sheet->m_appPicker->currentData().toString(), input);
    else
        accepted = co_await model->saveTemplate(input, sheet->m_notify->isChecked());
    // Closed meanwhile: nothing to show.
    if (!sheet)
        co_return;
    if (accepted) {
        sheet->accept();
        co_return;
    }
    // The rule stays as typed for another try.
    sheet->m_wasRefused = true;
    sheet->refresh();
}

} // namespace Lumora
