/*
 * Builds the debug-log page and redraws it from its view model. Each control sends its change to
 * the view model, through a binding for the toggles and a signal for the level menu and the folder
 * button. The view model answers with one changed signal, and refresh() then brings the controls,
 * the options section and the error alert up to date together. The support section stands apart:
 * it gets the container but neither the view model nor the repository.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugView.h"

#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugSendView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Forms/ToggleView.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// Returns a header owned by the given parent; the caller places it in the section.
QWidget *debugHeader(const LumoraLocalizable &texts, QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("AdvancedPreferencesDebugHeaderView"));
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *title = plainLabel(texts.debugLogsSettings(), Font::Tokens::headline(), header);
    title->setObjectName(QStringLiteral("debugLogsSettings"));
    auto *description = plainLabel(texts.debugLogsDescription(), Font::Tokens::callout(), header);
    description->setObjectName(QStringLiteral("debugLogsDescription"));
    description->setWordWrap(true);
    setForeground(description, ColorToken::textSecondary);
    column->addWidget(title);
    column->addWidget(description);
    return header;
}

} // namespace

// The view model comes first because the alert and the toggles below take bindings from it. Each
// field that refresh() touches must be set before the call at the end, since the pointers have no
// default value.
AdvancedPreferencesDebugView::AdvancedPreferencesDebugView(QuorvantixDI::SimpleResolvable &container,
                                                           PreferencesRepository &repository, QWidget *parent)
    : QWidget(parent), m_viewModel(new AdvancedPreferencesDebugViewModel(container, repository, this))
{
    setObjectName(QStringLiteral("AdvancedPreferencesDebugView"));
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    // The message is put together once, with the same folder that openDebugFolder() looks for, so
    // the alert names the place that was missing.
    m_openURLError = new GenericErrorAlert(
        m_viewModel->isShowingOpenURLErrorBinding(), texts.unexpectedErrorTeachingTipTitle(),
        texts.errorOpeningLocalURL(AdvancedPreferencesDebugViewModel::debugFolderURL().toString()), this);
    m_openURLError->setAlertName(QStringLiteral("openURLErrorAlert"));
    QVBoxLayout *form = addScrollingForm(this);
    const QString about = texts.aboutButton();

    auto *enableSection = new FormSection(this);
    enableSection->setObjectName(QStringLiteral("AdvancedPreferencesDebugEnableView"));
    enableSection->setHeader(debugHeader(texts, enableSection));
    m_enable = new ToggleView(texts.enableDebugLogsSetting(), texts.enableDebugLogDescription(), std::nullopt,
                              m_viewModel->enableDebugLogsBinding(), about, enableSection);
    m_enable->setObjectName(QStringLiteral("enableDebugLogsSetting"));
    enableSection->addRow(m_enable);
    m_openDebugFolder = new QPushButton(texts.buttonOpenDebugFolder(), enableSection);
    m_openDebugFolder->setObjectName(QStringLiteral("buttonOpenDebugFolder"));
    m_openDebugFolder->setAccessibleName(texts.buttonOpenDebugFolder());
    m_openDebugFolder->setFlat(true);
    m_openDebugFolder->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(m_openDebugFolder, &QPushButton::clicked, m_viewModel, &AdvancedPreferencesDebugViewModel::openDebugFolder);
    enableSection->setFooter(m_openDebugFolder);
    form->addWidget(enableSection);

    // The options are built even when logging is off. refresh() only shows or hides the section,
    // so its toggles and menu exist at all times and can be refreshed while hidden.
    m_options = new FormSection(this);
    m_options->setObjectName(QStringLiteral("AdvancedPreferencesDebugOptionsView"));
    m_automaticCleaning = new ToggleView(texts.autoCleanupLogsSetting(), texts.autoCleanupLogsDescription(),
                                         std::nullopt, m_viewModel->automaticCleaningBinding(), about, m_options);
    m_automaticCleaning->setObjectName(QStringLiteral("autoCleanupLogsSetting"));
    m_options->addRow(m_automaticCleaning);
    m_extendedLog = new ToggleView(texts.extendedLogSetting(), texts.extendedLogDescription(),
                                   texts.extendedLogWarning(), m_viewModel->extendedLogBinding(), about, m_options);
    m_extendedLog->setObjectName(QStringLiteral("extendedLogSetting"));
    m_options->addRow(m_extendedLog);
    auto *levelRow = new QWidget(m_options);
    levelRow->setObjectName(QStringLiteral("debugLevelRow"));
    auto *levelLayout = new QHBoxLayout(levelRow);
    levelLayout->setContentsMargins(0, 0, 0, 0);
    levelLayout->addWidget(new LabelContainerView(texts.debugLevelSetting(), texts.debugLevelDescription(), levelRow),
                           1);
    m_level = new QComboBox(levelRow);
    m_level->setObjectName(QStringLiteral("debugLevelSetting"));
    m_level->setAccessibleName(texts.debugLevelSetting());
    // The raw value travels as item data beside the translated label. Both the handler below and
    // refresh() use it to identify a level, so neither depends on the language or on the position
    // in the list.
    for (const UILogLevel level : UILogLevel::allCases())
        m_level->addItem(level.label(texts), level.rawValue());
    // activated is emitted for a choice made by the user, not for setCurrentIndex, so the menu
    // does not report its own refresh as a choice. Picking the current entry again emits it too,
    // and setDebugLevel ignores the equal value.
    connect(m_level, &QComboBox::activated, m_viewModel, [this](int index) {
        // An index whose data is not a known level is dropped here and leaves the view model as it
        // was.
        if (const auto level = UILogLevel::fromRawValue(m_level->itemData(index).toString()))
            m_viewModel->setDebugLevel(*level);
    });
    levelLayout->addWidget(m_level, 0, Qt::AlignVCenter);
    m_options->addRow(levelRow);
    form->addWidget(m_options);

    auto *sendSection = new FormSection(this);
    sendSection->setObjectName(QStringLiteral("supportSection"));
    m_send = new AdvancedPreferencesDebugSendView(container, sendSection);
    sendSection->addRow(m_send);
    form->addWidget(sendSection);
    form->addStretch(1);

    connect(m_viewModel, &AdvancedPreferencesDebugViewModel::changed, this, &AdvancedPreferencesDebugView::refresh);
    // The view model has already loaded the stored settings, and its signals from that time had no
    // listener, so the first state is fetched by hand.
    refresh();
}

void AdvancedPreferencesDebugView::refresh()
{
    m_enable->refresh();
    // Visibility follows the stored setting. After a click on the enable switch, the section waits
    // until the repository announces the new value.
    m_options->setVisible(m_viewModel->showsOptions());
    m_automaticCleaning->refresh();
    m_extendedLog->refresh();
    // Keeps the menu's index signals quiet while the code, not the user, moves the selection.
    const QSignalBlocker quiet(m_level);
    // With extended log on, a chosen level other than debug stays in the view model while the menu
    // shows debug and is disabled. Turning extended log off brings the chosen level back. findData
    // gives -1 for a value not in the list, which leaves the menu with no selection.
    m_level->setCurrentIndex(m_level->findData(m_viewModel->displayedLevel().rawValue()));
    m_level->setEnabled(m_viewModel->isLevelEditable());
    // The alert has no signal of its own: a missing folder sets the flag, emits changed and
    // arrives here.
    m_openURLError->refresh();
}

AlertBox *AdvancedPreferencesDebugView::openURLErrorAlert() const
{
    return m_openURLError->alert();
}

} // namespace Lumora
