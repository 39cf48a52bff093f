/*
 * Builds the page of one drive from its view model and keeps the two in step. Each changed()
 * signal runs refresh(), which first swaps the body if the main synchronisation is another one,
 * then writes the current values into the widgets, and last opens or closes the two sheets. Clicks
 * go the other way, straight to the view model, whose next changed() brings the result back. The
 * section builders create and connect widgets, and refresh() fills in what can vary.
 */
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraView.h"

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraViewModel.h"
#include "Lumora/UI/SynchroConfiguration/Components/DriveBadge.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/DestructiveColor.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/ElidedButton.h"
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Forms/LabeledContent.h"
#include "LumoraCoreUI/Widgets/Forms/SynchroModePicker.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kSyncedDriveRowSpacing = 8;

// Zero margins leave the outer spacing to whatever holds the row. Passing the row to the
// constructor also installs the layout on it, so callers only add widgets.
QHBoxLayout *syncedDriveRow(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSyncedDriveRowSpacing);
    return layout;
}

// Qt lets push buttons in a dialog react to Enter by default; switching auto-default off rules
// that out here. The object name identifies the button independently of its translated text.
QPushButton *syncedDriveButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setAutoDefault(false);
    return button;
}
} // namespace

// The initialisers depend on member order: the alert needs the view model's binding and the texts,
// so both have to be declared before it.
SyncedLumoraView::SyncedLumoraView(QuorvantixDI::SimpleResolvable &container, UIDrive drive, qint64 userDbId,
                                   SyncCreatorFactory creatorFactory, QWidget *parent)
    : QWidget(parent), m_container(container),
      m_viewModel(new SyncedLumoraViewModel(container, std::move(drive), userDbId, std::move(creatorFactory), this)),
      m_texts(MainWindowScreenServices::from(container).texts),
      m_errorAlert(new GenericErrorAlert(m_viewModel->isShowingGenericErrorBinding(), m_texts, this))
{
    setObjectName(QStringLiteral("SyncedLumoraView"));
    m_removalSheet = new SheetSlot(this);
    m_flowSheet = new SheetSlot(this);
    m_form = addScrollingForm(this);
    // The header takes index 0 and the stretch goes last; rebuildIfNeeded() counts on this when it
    // inserts the body at index 1.
    m_form->addWidget(makeHeader(MainWindowScreenServices::from(container)));
    m_form->addStretch(1);
    connect(m_viewModel, &SyncedLumoraViewModel::changed, this, &SyncedLumoraView::refresh);
    // The view model has not been started yet, so this first pass builds the body without a
    // synchronisation, which is replaced once a main synchronisation is reported.
    refresh();
}

SyncedLumoraView::~SyncedLumoraView() = default;

RemoveSynchroConfirmationView *SyncedLumoraView::removalSheet() const
{
    return qobject_cast<RemoveSynchroConfirmationView *>(m_removalSheet->sheet());
}

// Null when no sheet is up, as qobject_cast passes a null pointer through; presentSheets() relies
// on that before it dismisses.
SynchroConfigurationFlowViewController *SyncedLumoraView::flowSheet() const
{
    return qobject_cast<SynchroConfigurationFlowViewController *>(m_flowSheet->sheet());
}

void SyncedLumoraView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events recur whenever the page reappears; start() ignores every call but the first.
    m_viewModel->start();
}

// Built once, in the constructor, from the drive the page was given; refresh() does not touch it.
QWidget *SyncedLumoraView::makeHeader(const MainWindowScreenServices &services)
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("driveHeader"));
    QHBoxLayout *row = syncedDriveRow(header);
    BadgeView *badge = makeDriveBadge(m_viewModel->drive(), BadgeView::Style{16, 26, 8}, header);
    badge->setAccessibleName(m_viewModel->drive().name);
    auto *name = plainLabel(m_viewModel->drive().name, Font::Tokens::headline(), header);
    name->setObjectName(QStringLiteral("driveName"));
    services.follow(name, QPalette::WindowText, ColorToken::textPrimary);
    row->addWidget(badge, 0, Qt::AlignVCenter);
    row->addWidget(name, 1, Qt::AlignVCenter);
    return header;
}

// Used by both bodies, so the advanced page can be reached with or without a main synchronisation.
// The lambda can hold a plain pointer to the view model because the model, like the body around
// this section, belongs to the page.
QWidget *SyncedLumoraView::makeAdvancedSection(QWidget *parent)
{
    auto *section = new FormSection(parent);
    section->setObjectName(QStringLiteral("advancedSection"));
    auto *advanced = new FormNavigationCell(
        m_texts.advancedSyncTitle(), [model = m_viewModel] { model->navigateToAdvancedSynchro(); }, section);
    advanced->setObjectName(QStringLiteral("advancedSyncTitle"));
    advanced->setAccessibleName(m_texts.advancedSyncTitle());
    section->addRow(advanced);
    return section;
}

// Needs a main synchronisation: the picker takes its id from mainSynchro() without a check, and
// rebuildIfNeeded() calls this only when there is one. The widgets that refresh() updates later
// are kept in members, which are overwritten each time the body is built again.
QWidget *SyncedLumoraView::makeSynchronisedSections()
{
    const MainWindowScreenServices services = MainWindowScreenServices::from(m_container);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("synchronisedSections"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ScrollingForm::kSectionSpacing);

    auto *locations = new FormSection(body);
    locations->setObjectName(QStringLiteral("locationsSection"));
    // A long local path is cut in its middle rather than widening the page.
    m_computerLocation = new ElidedButton(Qt::ElideMiddle, locations);
    m_computerLocation->setObjectName(QStringLiteral("computerLocation"));
    m_computerLocation->setAutoDefault(false);
    m_computerLocation->setFlat(true);
    services.follow(m_computerLocation, QPalette::ButtonText, ColorToken::actionPrimary);
    connect(m_computerLocation, &QPushButton::clicked, m_viewModel, &SyncedLumoraViewModel::openLocalFolder);
    locations->addRow(new LabeledContent(m_texts.labelComputerLocation(), m_computerLocation, locations));
    // This button needs no member, since its text is the drive's name and stays the same for the
    // life of the body.
    auto *remote = syncedDriveButton(QStringLiteral("remoteLocation"), m_viewModel->drive().name, locations);
    remote->setFlat(true);
    services.follow(remote, QPalette::ButtonText, ColorToken::actionPrimary);
    connect(remote, &QPushButton::clicked, m_viewModel, &SyncedLumoraViewModel::openRemoteFolder);
    locations->addRow(new LabeledContent(m_texts.labelRemoteLocation(), remote, locations));
    auto *exclusion = new QWidget(locations);
    QHBoxLayout *exclusionRow = syncedDriveRow(exclusion);
    // The summary and the Manage button start out visible and enabled; the refresh() that
    // triggered the build corrects both before it returns.
    m_exclusionSummary = plainLabel(m_texts.onboardingExclusionSummarySome(), Font::Tokens::body(), exclusion);
    m_exclusionSummary->setObjectName(QStringLiteral("onboardingExclusionSummarySome"));
    services.follow(m_exclusionSummary, QPalette::WindowText, ColorToken::textSecondary);
    m_manage = syncedDriveButton(QStringLiteral("buttonManage"), m_texts.buttonManage(), exclusion);
    connect(m_manage, &QPushButton::clicked, m_viewModel, &SyncedLumoraViewModel::navigateToManageSynchro);
    exclusionRow->addWidget(m_exclusionSummary, 0, Qt::AlignVCenter);
    exclusionRow->addWidget(m_manage, 0, Qt::AlignVCenter);
    locations->addRow(new LabeledContent(m_texts.labelSynchronisation(), exclusion, locations));
    column->addWidget(locations);

    auto *mode = new FormSection(body);
    mode->setObjectName(QStringLiteral("modeSection"));
    // The id is handed over at construction, so another main synchronisation gets another picker
    // through the rebuild.
    m_picker = new SynchroModePicker(int(m_viewModel->mainSynchro()->dbId), m_viewModel->mainSynchroModeBinding(),
                                     m_viewModel->isUpdatingMainSynchroMode(), m_texts,
                                     std::make_shared<SystemPlatformFeatures>(), mode);
    m_picker->setObjectName(QStringLiteral("SynchroModePicker"));
    // The answer to the switch question is passed on separately from the mode itself, which
    // travels through the binding.
    connect(m_picker, &SynchroModePicker::modeSwitchAnswered, m_viewModel,
            &SyncedLumoraViewModel::mainSynchroModeSwitchAnswered);
    mode->addRow(m_picker);
    // Stays in the layout for the life of the body; refresh() shows it only while a conversion
    // runs.
    m_applyingRow = new QWidget(mode);
    m_applyingRow->setObjectName(QStringLiteral("syncModeApplying"));
    QHBoxLayout *applying = syncedDriveRow(m_applyingRow);
    auto *spinner = new Spinner(services.clock, Spinner::kSmall, m_applyingRow);
    auto *applyingText = plainLabel(m_texts.syncModeApplying(), Font::Tokens::body(), m_applyingRow);
    services.follow(applyingText, QPalette::WindowText, ColorToken::textSecondary);
    applying->addWidget(spinner, 0, Qt::AlignVCenter);
    applying->addWidget(applyingText, 1, Qt::AlignVCenter);
    mode->addRow(m_applyingRow);
    column->addWidget(mode);

    column->addWidget(makeAdvancedSection(body));

    auto *removal = new FormSection(body);
    removal->setObjectName(QStringLiteral("removalSection"));
    auto *remove = syncedDriveButton(QStringLiteral("buttonRemoveSync"), m_texts.buttonRemoveSync(), removal);
    remove->setFlat(true);
    // The whole row answers, its label at the leading edge.
    remove->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    remove->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 0px;"));
    services.follow(remove, QPalette::ButtonText, destructiveColor());
    // The click only records the request in the view model; the confirmation sheet opens from the
    // refresh() that follows.
    connect(remove, &QPushButton::clicked, m_viewModel, &SyncedLumoraViewModel::askToRemoveMainSynchro);
    removal->addRow(remove);
    column->addWidget(removal);
    return body;
}

// Offers the creation flow in place of the synchronised sections. None of its widgets is kept in a
// member, because refresh() has nothing to update in this body.
QWidget *SyncedLumoraView::makeNotSynchronisedSections()
{
    const MainWindowScreenServices services = MainWindowScreenServices::from(m_container);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("notSynchronisedSections"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ScrollingForm::kSectionSpacing);

    auto *section = new FormSection(body);
    section->setObjectName(QStringLiteral("notSyncedSection"));
    auto *row = new QWidget(section);
    QHBoxLayout *layout = syncedDriveRow(row);
    auto *title = plainLabel(m_texts.labelSynchronisation(), font(), row);
    title->setObjectName(QStringLiteral("labelSynchronisation"));
    services.follow(title, QPalette::WindowText, ColorToken::textPrimary);
    auto *notSynced = plainLabel(m_texts.notSyncedDrive(), font(), row);
    notSynced->setObjectName(QStringLiteral("notSyncedDrive"));
    services.follow(notSynced, QPalette::WindowText, ColorToken::textSecondary);
    auto *enable = syncedDriveButton(QStringLiteral("buttonEnable"), m_texts.buttonEnable(), row);
    connect(enable, &QPushButton::clicked, m_viewModel, &SyncedLumoraViewModel::enableMainSynchro);
    layout->addWidget(title, 1, Qt::AlignVCenter);
    layout->addWidget(notSynced, 0, Qt::AlignVCenter);
    layout->addWidget(enable, 0, Qt::AlignVCenter);
    section->addRow(row);
    column->addWidget(section);
    column->addWidget(makeAdvancedSection(body));
    return body;
}

// Compares the state on show with the wanted one, so an ordinary refresh keeps the existing
// widgets. With id 7 built, a change of path still gives 7 and returns; a removal gives none,
// which differs from 7, so the other body is built. On the very first call m_builtFor has no outer
// value, so even the state without a synchronisation counts as not built yet.
void SyncedLumoraView::rebuildIfNeeded()
{
    const auto &main = m_viewModel->mainSynchro();
    const std::optional<qint64> state = main ? std::optional(main->dbId) : std::nullopt;
    if (m_builtFor && *m_builtFor == state)
        return;
    m_builtFor = state;
    if (m_body) {
        m_form->removeWidget(m_body);
        // Deletion waits for the event loop because this may run from a signal of a widget inside
        // the old body, which must survive until its handler returns.
        m_body->deleteLater();
    }
    m_body = main ? makeSynchronisedSections() : makeNotSynchronisedSections();
    // Below the header, above the closing stretch.
    m_form->insertWidget(1, m_body);
}

// Rebuilding comes first because the member widgets used below must belong to the current body.
// Without a main synchronisation they are left alone: they are unset, or go away with the old
// body.
void SyncedLumoraView::refresh()
{
    rebuildIfNeeded();
    if (const auto &main = m_viewModel->mainSynchro()) {
        m_computerLocation->setFullText(main->localPath.toLocalFile());
        const auto &blacklist = m_viewModel->blacklistNodes();
        // No set means that no load has succeeded yet: the summary is hidden and Manage is off. An
        // empty set means that nothing is excluded: the summary is hidden but Manage is on. With
        // three excluded folders, the summary shows and Manage is on.
        m_exclusionSummary->setVisible(blacklist && !blacklist->isEmpty());
        m_manage->setEnabled(blacklist.has_value());
        const bool converting = m_viewModel->isUpdatingMainSynchroMode();
        m_picker->setConverting(converting);
        m_picker->refresh();
        // Switching needs support for virtual files at this location, and has to wait while an
        // earlier switch is still being applied.
        m_picker->setEnabled(main->supportsVirtualFileSystem && !converting);
        m_applyingRow->setVisible(converting);
    }
    m_errorAlert->refresh();
    presentSheets();
}

// Opens and closes sheets from the view model's state rather than from the click itself. As this
// runs on each refresh, it checks that a slot is empty before presenting, or any change behind an
// open sheet would present it again.
void SyncedLumoraView::presentSheets()
{
    // The sheets belong to the window; their slots close them with this page.
    const QPointer<SyncedLumoraViewModel> model(m_viewModel);
    if (const auto &synchro = m_viewModel->synchroToDelete(); synchro && !m_removalSheet->sheet()) {
        // The id is copied into the closure, so building the sheet does not depend on the view
        // model still holding the request. The callbacks go through the QPointer because they may
        // arrive after the page is gone.
        m_removalSheet->present(
            QString::number(synchro->dbId),
            [this, model, dbId = synchro->dbId]() -> QDialog * {
                return new RemoveSynchroConfirmationView(
                    m_container, qint32(dbId),
                    [model](const std::exception_ptr &failure) {
                        if (model)
                            model->handleSynchroIsDeleted(failure);
                    },
                    window());
            },
            [model] {
                if (model)
                    model->clearSynchroToDelete();
            });
    }
    if (m_viewModel->isShowingSynchronizeDriveView() && !m_flowSheet->sheet()) {
        m_flowSheet->present(QStringLiteral("synchronizeDrive"), [this, model]() -> QDialog * {
            return new SynchroConfigurationFlowViewController(
                m_viewModel->userDbId(), {m_viewModel->configuration()},
                [model](QList<SynchroConfiguration> configurations) -> QCoro::Task<> {
                    // This is a plain lambda that returns a task, so the sheet gets something to
                    // await in both cases; with the page gone, it is a task that ends at once.
                    if (!model)
                        return []() -> QCoro::Task<> { co_return; }();
                    return model->configureMainSynchro(std::move(configurations));
                },
                [model] {
                    if (model)
                        model->hideSynchronizeDriveView();
                },
                m_container, window());
        });
    } else if (!m_viewModel->isShowingSynchronizeDriveView()) {
        // The view model has lowered its flag, for example at the end of configureMainSynchro(),
        // so a sheet still open is closed here. With the flag up and the sheet already open,
        // neither branch runs.
        if (auto *sheet = flowSheet())
            sheet->dismiss();
    }
}

} // namespace Lumora
