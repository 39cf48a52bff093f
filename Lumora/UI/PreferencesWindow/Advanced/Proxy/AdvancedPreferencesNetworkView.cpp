/*
 * Builds the proxy page from a header with the type menu, a detail block and a Save row, and shows
 * the view model in them. Edits go to the model's setters through signals that a user's action
 * emits; the model's changed signal then runs refresh, which brings the widgets back in line with
 * the model. The building methods fill member pointers as they go, so headerView and detailView
 * must have run before the first refresh.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Proxy/AdvancedPreferencesNetworkView.h"

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Proxy/AdvancedPreferencesNetworkViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// Pixels between the page's title and its description.
constexpr int kNetworkHeaderSpacing = 4;

// The name becomes the object name and the title is what assistive tools read; the caller still
// connects the field and puts it in a layout.
QLineEdit *networkField(const QString &name, const QString &title, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(title);
    return field;
}

// Shows the model's text without moving the cursor of a field being typed in.
void showNetworkText(QLineEdit *field, const QString &text)
{
    // QLineEdit::setText puts the cursor at the end and clears the undo history. After a letter
    // typed in the middle of a name, the model's changed signal comes back with the same text,
    // which must not be written again.
    if (field->text() != text)
        field->setText(text);
}

} // namespace

AdvancedPreferencesNetworkView::AdvancedPreferencesNetworkView(QuorvantixDI::SimpleResolvable &container,
                                                               PreferencesRepository &repository, QWidget *parent)
    : QWidget(parent), m_texts(MainWindowScreenServices::from(container).texts),
      m_viewModel(new AdvancedPreferencesNetworkViewModel(container, repository, this))
{
    setObjectName(QStringLiteral("AdvancedPreferencesNetworkView"));
    QVBoxLayout *form = addScrollingForm(this);
    auto *section = new FormSection(this);
    section->setObjectName(QStringLiteral("networkSection"));
    section->addRow(headerView(section));
    // Kept as a member because refresh shows or hides the block as a whole.
    m_detail = detailView(section);
    section->addRow(m_detail);

    // The saved sign, then the row of the one button, at the trailing edge.
    m_saveRow = new QWidget(section);
    m_saveRow->setObjectName(QStringLiteral("saveRow"));
    auto *saveLine = new QHBoxLayout(m_saveRow);
    saveLine->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new ButtonRow(m_saveRow);
    // A Maximum width stops the button row from growing past its size hint, so the stretch in
    // saveLine takes the free space and pushes the label and the button to the edge.
    buttons->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_save = new LoadingButton(
        m_viewModel->isLoadingSaveButtonBinding(), [model = m_viewModel] { return model->saveHTTPProxyChanges(); },
        m_texts.buttonSave(), MainWindowScreenServices::from(container).clock, buttons);
    m_save->setObjectName(QStringLiteral("buttonSave"));
    buttons->addButton(m_save, ButtonRow::Role::main);
    m_saved = plainLabel(m_texts.proxySettingsSaved(), Font::Tokens::callout(), m_saveRow);
    m_saved->setObjectName(QStringLiteral("proxySettingsSaved"));
    setForeground(m_saved, ColorToken::textSecondary);
    saveLine->addStretch(1);
    saveLine->addWidget(m_saved, 0, Qt::AlignVCenter);
    saveLine->addWidget(buttons);
    section->addRow(m_saveRow);
    form->addWidget(section);
    form->addStretch(1);
    // The alert's open state is the model's flag, reached through the binding; the page keeps no
    // copy of it.
    m_saveError =
        new GenericErrorAlert(m_viewModel->isShowingSaveErrorBinding(), m_texts.unexpectedErrorTeachingTipTitle(),
                              m_texts.errorProxySaveRefused(), this);
    m_saveError->setAlertName(QStringLiteral("proxySaveErrorAlert"));

    connect(m_viewModel, &AdvancedPreferencesNetworkViewModel::changed, this, &AdvancedPreferencesNetworkView::refresh);
    // Shows the model's defaults and hides what does not apply to them. The stored values come
    // with the first showEvent.
    refresh();
}

QWidget *AdvancedPreferencesNetworkView::headerView(QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("AdvancedPreferencesNetworkHeaderView"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(kNetworkHeaderSpacing);
    auto *title = plainLabel(m_texts.proxySettings(), Font::Tokens::body(), header);
    title->setObjectName(QStringLiteral("proxySettings"));
    setForeground(title, ColorToken::textPrimary);
    auto *description = plainLabel(m_texts.proxyConnectionDescription(), Font::Tokens::callout(), header);
    description->setObjectName(QStringLiteral("proxyConnectionDescription"));
    description->setWordWrap(true);
    setForeground(description, ColorToken::textSecondary);
    texts->addWidget(title);
    texts->addWidget(description);
    // The stretch of 1 gives the texts the free width, while the menu, added with 0, keeps its
    // own.
    row->addLayout(texts, 1);

    // Each entry carries its type's number as item data and the handler reads the choice from
    // there, so a position in the menu need not equal the enum's value.
    m_proxyType = new QComboBox(header);
    m_proxyType->setObjectName(QStringLiteral("proxyType"));
    m_proxyType->setAccessibleName(m_texts.proxyType());
    for (const UIProxyType type : UIProxyType::selectionOptions())
        m_proxyType->addItem(type.label(m_texts), int(type.value()));
    // Only a user's choice reaches the model; showing the model's type does not.
    connect(m_proxyType, &QComboBox::activated, this,
            [this](int index) { m_viewModel->setProxyType(UIProxyType::Value(m_proxyType->itemData(index).toInt())); });
    row->addWidget(m_proxyType, 0, Qt::AlignVCenter);
    return header;
}

// Builds the message with its final text but hidden; refresh only switches its visibility.
QLabel *AdvancedPreferencesNetworkView::problemLabel(const QString &name, const QString &text, QWidget *parent)
{
    QLabel *label = plainLabel(text, Font::Tokens::subheadline(), parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    setForeground(label, ColorToken::statusStrongWarning);
    label->hide();
    return label;
}

// Built once, whatever the type is, so the fields exist for refresh even while the block is
// hidden.
QWidget *AdvancedPreferencesNetworkView::detailView(QWidget *parent)
{
    auto *detail = new QWidget(parent);
    detail->setObjectName(QStringLiteral("AdvancedPreferencesNetworkDetailView"));
    auto *form = new QFormLayout(detail);
    form->setContentsMargins(0, 0, 0, 0);
    // The default policy depends on the style, and some styles keep fields at their size hint;
    // this one lets them take the full width.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // The manual type's only kind, shown for what it is and never changed here.
    auto *fixedType = new QComboBox(detail);
    fixedType->setObjectName(QStringLiteral("proxyType_manual"));
    fixedType->setAccessibleName(m_texts.proxyType());
    fixedType->addItem(QStringLiteral("HTTP(S)"), int(UIProxyType::http));
    fixedType->setEnabled(false);
    form->addRow(m_texts.proxyType(), fixedType);

    m_host = networkField(QStringLiteral("proxyHost"), m_texts.proxyHost(), detail);
    // textEdited is emitted for typing but not for setText, so what refresh writes is not reported
    // to the model as an edit.
    connect(m_host, &QLineEdit::textEdited, m_viewModel, &AdvancedPreferencesNetworkViewModel::setHostName);
    form->addRow(m_texts.proxyHost(), m_host);
    // The message has a row of its own with an empty label, which puts it in the field column,
    // right under the field it speaks of.
    m_hostProblem = problemLabel(QStringLiteral("proxyHostProblem"), m_texts.errorProxyHostInvalid(), detail);
    form->addRow(QString(), m_hostProblem);
    m_port = networkField(QStringLiteral("proxyPort"), m_texts.proxyPort(), detail);
    connect(m_port, &QLineEdit::textEdited, m_viewModel, &AdvancedPreferencesNetworkViewModel::setPortText);
    form->addRow(m_texts.proxyPort(), m_port);
    m_portProblem = problemLabel(QStringLiteral("proxyPortProblem"), m_texts.errorProxyPortInvalid(), detail);
    form->addRow(QString(), m_portProblem);

    m_needAuth = new QCheckBox(m_texts.proxyNeedAuth(), detail);
    m_needAuth->setObjectName(QStringLiteral("proxyNeedAuth"));
    m_needAuth->setAccessibleName(m_texts.proxyNeedAuth());
    // clicked, unlike toggled, is not emitted by the setChecked call in refresh.
    connect(m_needAuth, &QCheckBox::clicked, m_viewModel,
            &AdvancedPreferencesNetworkViewModel::setAuthenticationRequired);
    form->addRow(m_needAuth);

    // The two credential rows share one container, so a single setVisible call hides the fields
    // together with their labels.
    m_credentials = new QWidget(detail);
    m_credentials->setObjectName(QStringLiteral("proxyCredentials"));
    auto *credentials = new QFormLayout(m_credentials);
    credentials->setContentsMargins(0, 0, 0, 0);
    credentials->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_user = networkField(QStringLiteral("proxyUser"), m_texts.proxyUser(), m_credentials);
    connect(m_user, &QLineEdit::textEdited, m_viewModel, &AdvancedPreferencesNetworkViewModel::setUsername);
    credentials->addRow(m_texts.proxyUser(), m_user);
    m_password = networkField(QStringLiteral("proxyPassword"), m_texts.proxyPassword(), m_credentials);
    m_password->setEchoMode(QLineEdit::Password);
    // Asks input methods not to show, predict or store what is typed; the echo mode itself only
    // masks the text in the field.
    m_password->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    connect(m_password, &QLineEdit::textEdited, m_viewModel, &AdvancedPreferencesNetworkViewModel::setPassword);
    credentials->addRow(m_texts.proxyPassword(), m_password);
    // Added without a label, the container spans both columns of the outer form.
    form->addRow(m_credentials);
    return detail;
}

// Reading the configuration again replaces the model's fields, so edits that were not saved are
// dropped when the page is left and shown again.
void AdvancedPreferencesNetworkView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The page reads the stored configuration when it comes into view, not when the window
    // comes back from the taskbar.
    if (!event->spontaneous())
        m_viewModel->getInitialValues();
}

void AdvancedPreferencesNetworkView::refresh()
{
    // For a type outside the options indexOf gives -1, which QComboBox takes as no current entry.
    const UIProxyType type = m_viewModel->proxyType();
    // A type the menu does not offer (SOCKS5) shows no entry.
    m_proxyType->setCurrentIndex(int(UIProxyType::selectionOptions().indexOf(type)));
    // The fields and the Save row appear together for http alone. Another type is written as soon
    // as it is chosen, so it has nothing to save.
    const bool isManual = type == UIProxyType::http;
    m_detail->setVisible(isManual);
    m_saveRow->setVisible(isManual);
    showNetworkText(m_host, m_viewModel->hostName());
    showNetworkText(m_port, m_viewModel->portText());
    m_needAuth->setChecked(m_viewModel->isAuthenticationRequired());
    m_credentials->setVisible(m_viewModel->isAuthenticationRequired());
    showNetworkText(m_user, m_viewModel->username());
    showNetworkText(m_password, m_viewModel->password());
    // Said only of what was typed: an empty field just keeps Save disabled.
    m_hostProblem->setVisible(!m_viewModel->hostName().isEmpty() && !m_viewModel->isHostValid());
    m_portProblem->setVisible(!m_viewModel->portText().isEmpty() && !m_viewModel->isPortValid());
    m_saved->setVisible(m_viewModel->isSaved());
    // Governs only the button; saveHTTPProxyChanges makes the same check again before it builds a
    // configuration.
    m_save->setActionEnabled(m_viewModel->isConfigurationValid());
    // The loading flag and the alert's flag live in the model, and their binding setters emit
    // changed. That signal arrives here, and these two calls pass it on to the widgets concerned.
    m_save->refresh();
    m_saveError->refresh();
}

} // namespace Lumora
