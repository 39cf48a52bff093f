/*
 * Builds and updates one drive's row, and runs the creation of its synchronisation from the click
 * to the result. The kind passed at construction settles the button's text, name and slot, while
 * setDrive and setSynced refresh the rest later. Enable presents the configuration flow, whose
 * confirmation enters handleUpdatedConfigurations; that coroutine awaits the view model, closes
 * the sheet and queues the error alert if the creation failed. Anything that may run after the row
 * has gone holds it through a QPointer or a TaskGuard.
 */
#include "Lumora/UI/PreferencesWindow/Accounts/AccountDriveCellView.h"

#include "Lumora/UI/PreferencesWindow/Accounts/AccountsViewModel.h"
#include "Lumora/UI/SynchroConfiguration/Components/DriveBadge.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

// The alert keeps no state of its own for being shown: its binding reads and writes
// m_isShowingGenericError. The services are initialised before it because its texts come from
// them.
AccountDriveCellView::AccountDriveCellView(qint64 userDbId, Drive drive, std::optional<QString> organizationName,
                                           bool isSynchronized, AccountsPaneServices services, QWidget *parent)
    : QWidget(parent), m_userDbId(userDbId), m_drive(std::move(drive)), m_isSynchronized(isSynchronized),
      m_services(std::move(services)), m_row(new QHBoxLayout(this)), m_name(plainLabel({}, Font::Tokens::body(), this)),
      m_organization(plainLabel({}, Font::Tokens::subheadline(), this)),
      m_state(plainLabel({}, Font::Tokens::body(), this)), m_button(new QPushButton(this)),
      m_alert(new GenericErrorAlert(Binding<bool>(
                                        this, [this] { return m_isShowingGenericError; },
                                        [this](const bool &value) { m_isShowingGenericError = value; }),
                                    m_services.texts(), this))
{
    const LumoraLocalizable texts = m_services.texts();
    setObjectName(QStringLiteral("AccountDriveCellView_%1").arg(driveId()));
    m_row->setContentsMargins(kLeadingIndent, 0, 0, 0);
    m_row->setSpacing(kSpacing);

    m_name->setObjectName(QStringLiteral("driveName"));
    m_organization->setObjectName(QStringLiteral("organizationName"));
    setForeground(m_name, ColorToken::textPrimary);
    setForeground(m_organization, ColorToken::textTertiary);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_name);
    column->addWidget(m_organization);
    m_row->addLayout(column, 1);

    setForeground(m_state, ColorToken::textTertiary);
    m_row->addWidget(m_state, 0, Qt::AlignVCenter);
    // Gives the state label its first text and object name; a later setSynced call may change
    // both.
    setSynced(isSynchronized);

    const QString title = isSynchronized ? texts.buttonManage() : texts.buttonEnable();
    m_button->setText(title);
    m_button->setAccessibleName(title);
    m_button->setObjectName(isSynchronized ? QStringLiteral("buttonManage") : QStringLiteral("buttonEnable"));
    m_button->setAutoDefault(false);
    m_row->addWidget(m_button, 0, Qt::AlignVCenter);
    // Connected once, for the life of the row. A drive that changes kind therefore needs a new
    // row, since setDrive leaves the button's text and slot as they are.
    if (isSynchronized)
        connect(m_button, &QPushButton::clicked, this, &AccountDriveCellView::manageSynchronizedDrive);
    else
        connect(m_button, &QPushButton::clicked, this, &AccountDriveCellView::showSynchronizeDriveSheet);

    // Goes through the same path as a later update, so the badge, names and accessibility texts
    // are filled in one place.
    setDrive(m_drive, std::move(organizationName));
}

AccountDriveCellView::~AccountDriveCellView() = default;

void AccountDriveCellView::setDrive(Drive drive, std::optional<QString> organizationName)
{
    m_drive = std::move(drive);
    // An empty account name is no name.
    if (organizationName && organizationName->isEmpty())
        organizationName.reset();
    m_organizationName = std::move(organizationName);

    const AnyDriveRepresentation representation = driveRepresentation();
    // A badge is rebuilt for each new value. Deleting the old one also takes it out of the layout,
    // and on the first call the pointer is null, which delete accepts. Index 0 then puts the new
    // badge back in front of the name column.
    delete m_badge;
    m_badge = makeDriveBadge(representation, this);
    m_row->insertWidget(0, m_badge, 0, Qt::AlignVCenter);
    m_name->setText(representation.name());
    m_organization->setText(m_organizationName.value_or(QString()));
    // Hidden rather than left blank, so a drive without an organisation name shows its own name
    // alone, centred against the badge.
    m_organization->setVisible(m_organizationName.has_value());
    setAccessibleName(representation.name());
    m_button->setAccessibleDescription(representation.name());
}

void AccountDriveCellView::setSynced(bool synced)
{
    // The row's kind has the last word: setSynced(true) on an available drive gives true && false,
    // so the label still reads as not synced.
    synced = synced && m_isSynchronized;
    const LumoraLocalizable texts = m_services.texts();
    m_state->setText(synced ? texts.syncedDrive() : texts.notSyncedDrive());
    m_state->setObjectName(synced ? QStringLiteral("syncedDrive") : QStringLiteral("notSyncedDrive"));
}

qint64 AccountDriveCellView::driveId() const
{
    // Both alternatives offer id(), so one generic visitor serves them; the object name set in the
    // constructor is built from this value.
    return std::visit([](const auto &drive) { return drive.id(); }, m_drive);
}

AnyDriveRepresentation AccountDriveCellView::driveRepresentation() const
{
    return std::visit([](const auto &drive) { return AnyDriveRepresentation(drive); }, m_drive);
}

void AccountDriveCellView::manageSynchronizedDrive()
{
    // Only a UIDrive can be handed to manageSynchronizedDrive. With the other alternative the
    // click is just tracked as kOpenDriveSettings and no page is asked for.
    if (const auto *drive = std::get_if<UIDrive>(&m_drive))
        m_services.viewModel->manageSynchronizedDrive(*drive, m_userDbId);
    else
        m_services.viewModel->track(AccountsViewModel::kOpenDriveSettings);
}

void AccountDriveCellView::showSynchronizeDriveSheet()
{
    // One sheet at a time; it goes with this cell.
    m_sheet->present(QStringLiteral("synchronizeDrive"), [this]() -> QDialog * {
        // Both callbacks capture this pointer instead of the raw this, because the flow may call
        // them when the row is already being destroyed. The flow starts from a list holding one
        // default configuration, made from the drive's current value.
        QPointer<AccountDriveCellView> self(this);
        return new SynchroConfigurationFlowViewController(
            m_userDbId, {SynchroConfiguration::defaultFor(driveRepresentation())},
            [self](QList<SynchroConfiguration> configurations) {
                return handleUpdatedConfigurations(self, std::move(configurations));
            },
            [self] {
                if (self)
                    self->hideSynchronizeDriveSheet();
            },
            *m_services.container, this);
    });
}

SynchroConfigurationFlowViewController *AccountDriveCellView::presentedSheet() const
{
    // Null when no sheet is open, which hideSynchronizeDriveSheet relies on to do nothing.
    return qobject_cast<SynchroConfigurationFlowViewController *>(m_sheet->sheet());
}

void AccountDriveCellView::hideSynchronizeDriveSheet()
{
    if (auto *sheet = presentedSheet())
        sheet->dismiss();
}

void AccountDriveCellView::showGenericError()
{
    // Set before refresh(), since the alert learns whether to show through the binding on this
    // flag.
    m_isShowingGenericError = true;
    m_alert->refresh();
}

// Static, with its arguments taken by value, so the coroutine frame owns what it needs and does
// not depend on this while suspended. The row is reached through self, and after the await only
// once the guard has been checked.
QCoro::Task<> AccountDriveCellView::handleUpdatedConfigurations(QPointer<AccountDriveCellView> self,
                                                                QList<SynchroConfiguration> configurations)
{
    if (!self)
        co_return;
    // An empty list means there is nothing to create, so the flow simply closes without an error.
    if (configurations.isEmpty()) {
        self->hideSynchronizeDriveSheet();
        co_return;
    }
    // Taken before the suspension and tested after it, covering both the row and the container's
    // lifetime.
    const Platform::TaskGuard guard(self.data(), self->m_services.container->lifetime());
    // Held here: the row may go while the engine works (the drive it creates moves it to the
    // other list).
    const std::shared_ptr<const AccountsViewModel> viewModel = self->m_services.viewModel;
    const qint64 userDbId = self->m_userDbId;
    bool failed = false;
    try {
        // Only the first configuration is used, matching the single one the sheet was opened with.
        co_await viewModel->synchronizeDrive(configurations.constFirst(), userDbId);
    } catch (...) {
        // The creation logs its own failure; the user gets the generic alert.
        failed = true;
    }
    // When the guard no longer holds, neither the sheet nor the alert is touched, and a failure is
    // not shown.
    if (!guard)
        co_return;
    // Runs on success and on failure alike; the failed flag carries the outcome past this point.
    self->hideSynchronizeDriveSheet();
    // Once the sheet has gone: two modal windows never open over each other.
    if (failed)
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                // The row can still be deleted between the queuing and this call.
                if (self)
                    self->showGenericError();
            },
            Qt::QueuedConnection);
}

} // namespace Lumora
