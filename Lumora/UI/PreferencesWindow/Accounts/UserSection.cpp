/*
 * Shows one user's drives and runs the sign-out: Disconnect opens a confirmation, its destructive
 * button starts a detached coroutine, and a failure comes back as an alert. m_content is what the
 * parts share: the row factories and the sign-out read the user's id from it, so it is replaced
 * before the rows are updated. m_isSigningOut blocks a second sign-out while the engine has not
 * answered.
 */
#include "Lumora/UI/PreferencesWindow/Accounts/UserSection.h"

#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"

#include "Lumora/UI/PreferencesWindow/Accounts/AccountDriveCellView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsViewModel.h"
#include "Lumora/UI/PreferencesWindow/Accounts/UserHeaderCellView.h"
#include "LumoraCoreUI/Tokens/DestructiveColor.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// Gives each drive list a nested layout of its own, so a drive arriving later joins its own block
// and not the end of the section. The order of the calls decides the order of the blocks.
QVBoxLayout *addDriveList(FormSection *section)
{
    auto *list = new QVBoxLayout;
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(FormSection::kRowSpacing);
    section->rows()->addLayout(list);
    return list;
}

UserHeaderCellView *addHeader(const UIUser &user, FormSection *section)
{
    auto *header = new UserHeaderCellView(user.avatar(), user.name, user.email, section);
    section->addRow(header);
    return header;
}

} // namespace

// Members are initialised in the order the header declares them, and here that order matters.
// m_content and m_services come first because the later ones read them; the header, the
// synchronised list and the available list then add themselves to the section in turn, so swapping
// their declarations would swap them on the page. m_isShowingError precedes the alert whose
// binding reads it.
UserSection::UserSection(UserSectionContent content, AccountsPaneServices services, QWidget *parent)
    : FormSection(parent), m_content(std::move(content)), m_services(std::move(services)),
      m_header(addHeader(m_content.user, this)),
      m_synchronizedRows(
          addDriveList(this), [](const UIDriveContext &context) { return context.id(); },
          [this](const UIDriveContext &context) {
              auto *cell = new AccountDriveCellView(m_content.user.dbId, context.drive, context.account.name, true,
                                                    m_services, this);
              // The constructor is not given this state, so it is set here for a new cell and
              // again in the update function for a kept one.
              cell->setSynced(context.hasMainSynchro);
              return cell;
          },
          [](AccountDriveCellView &cell, const UIDriveContext &context) {
              cell.setDrive(context.drive, context.account.name);
              cell.setSynced(context.hasMainSynchro);
          }),
      m_availableRows(
          addDriveList(this), [](const UIAvailableDrive &drive) { return drive.id(); },
          [this](const UIAvailableDrive &drive) {
              return new AccountDriveCellView(m_content.user.dbId, drive, drive.accountName, false, m_services, this);
          },
          [](AccountDriveCellView &cell, const UIAvailableDrive &drive) { cell.setDrive(drive, drive.accountName); }),
      m_disconnectButton(new BorderlessButton(m_services.texts().buttonDisconnectAccount(), this)),
      m_errorAlert(new GenericErrorAlert(
          Binding<bool>(
              this, [this] { return m_isShowingError; }, [this](const bool &value) { m_isShowingError = value; }),
          QString(), QString(), this))
{
    m_errorAlert->setAlertName(QStringLiteral("errorAlert"));
    // Set once and not renewed by setContent(), so a section must stay with the same user; user 7
    // gives "UserSection_7".
    setObjectName(QStringLiteral("UserSection_%1").arg(m_content.user.dbId));
    setAccessibleName(m_content.user.name);
    m_disconnectButton->setObjectName(QStringLiteral("buttonDisconnectAccount"));
    m_disconnectButton->setAccessibleName(m_disconnectButton->text());
    // The button reads the same in every section; the description tells assistive technology which
    // account it belongs to.
    m_disconnectButton->setAccessibleDescription(m_content.user.name);
    m_disconnectButton->setTint(destructiveColor());
    m_disconnectButton->setFocusPolicy(Qt::StrongFocus);
    auto *disconnectRow = new QHBoxLayout;
    disconnectRow->setContentsMargins(0, 0, 0, 0);
    disconnectRow->addWidget(m_disconnectButton);
    disconnectRow->addStretch(1);
    rows()->addLayout(disconnectRow);
    connect(m_disconnectButton, &QPushButton::clicked, this, [this] {
        if (m_isSigningOut)
            return;
        m_services.viewModel->track(AccountsViewModel::kDisconnect);
        showDisconnectUserAlert();
    });

    // Rows are first made here, in the body, through the same calls that setContent() uses for
    // later changes.
    m_synchronizedRows.setRows(m_content.synchronizedDrives);
    m_availableRows.setRows(m_content.availableDrives);
}

UserSection::~UserSection() = default;

void UserSection::setContent(UserSectionContent content)
{
    // Replaced first, because a cell made by setRows() below takes the user's id from m_content.
    // An open confirmation is left alone and keeps the name it was created with.
    m_content = std::move(content);
    m_header->setUser(m_content.user.avatar(), m_content.user.name, m_content.user.email);
    setAccessibleName(m_content.user.name);
    m_disconnectButton->setAccessibleDescription(m_content.user.name);
    m_synchronizedRows.setRows(m_content.synchronizedDrives);
    m_availableRows.setRows(m_content.availableDrives);
}

// Collected from the current rows at each call, so an earlier result is out of date once
// setContent() has changed them. Two synchronised drives and one available drive give four
// widgets, Disconnect last.
QList<QWidget *> UserSection::tabOrder() const
{
    QList<QWidget *> order;
    for (int index = 0; index < m_synchronizedRows.count(); ++index)
        order.append(m_synchronizedRows.widgetAt(index)->button());
    for (int index = 0; index < m_availableRows.count(); ++index)
        order.append(m_availableRows.widgetAt(index)->button());
    order.append(m_disconnectButton);
    return order;
}

QString UserSection::description(DomainError error, const LumoraLocalizable &texts)
{
    switch (error) {
    case DomainError::impossibleToDeleteUser:
        break;
    }
    return texts.errorDeletingAccount();
}

void UserSection::showDisconnectUserAlert()
{
    // The pointer is a QPointer, so it turns null when the box is destroyed and the next click can
    // open a new one.
    if (m_disconnectUserAlert || m_isSigningOut)
        return;
    const LumoraLocalizable texts = m_services.texts();
    auto *box = new AlertBox(AlertBox::Tone::warning, texts.dialogRemoveAccountTitle(),
                             texts.dialogRemoveAccountContent(m_content.user.name), this);
    box->setObjectName(QStringLiteral("disconnectUserAlert"));
    QPushButton *keep = box->addAction(texts.buttonKeepAccount(), AlertBox::Role::cancel);
    keep->setObjectName(QStringLiteral("buttonKeepAccount"));
    QPushButton *logOut = box->addAction(texts.buttonLogOut(), AlertBox::Role::destructive);
    logOut->setObjectName(QStringLiteral("buttonLogOut"));
    // Escape and the default button both keep the account, so signing out takes a deliberate
    // choice of the other button.
    box->setEscapeButton(keep);
    box->setDefaultButton(keep);
    connect(keep, &QPushButton::clicked, this,
            [this] { m_services.viewModel->track(AccountsViewModel::kCancelDisconnect); });
    connect(logOut, &QPushButton::clicked, this, [this] {
        m_services.viewModel->track(AccountsViewModel::kConfirmDisconnect);
        logOutAccount();
    });
    m_disconnectUserAlert = box;
    box->present();
}

AlertBox *UserSection::errorAlert() const
{
    return m_errorAlert->alert();
}

void UserSection::showError(DomainError error)
{
    // The alert follows m_isShowingError through the binding made in the constructor, and
    // refresh() has it look again. The title is changed between the two passes, while the flag is
    // false.
    m_isShowingError = false;
    m_errorAlert->refresh();
    m_errorAlert->setTitle(description(error, m_services.texts()));
    m_isShowingError = true;
    m_errorAlert->refresh();
}

void UserSection::logOutAccount()
{
    if (m_isSigningOut)
        return;
    // Nobody awaits the task, so runLogOut() has to deal with the engine's failure itself. The id
    // is passed by value and stays the same if the content changes meanwhile.
    Platform::runDetached(runLogOut(m_content.user.dbId), QStringLiteral("Sign out"));
}

void UserSection::setSigningOut(bool signingOut)
{
    m_isSigningOut = signingOut;
    m_disconnectButton->setEnabled(!signingOut);
}

QCoro::Task<> UserSection::runLogOut(qint64 userDbId)
{
    // Made before the first suspension, while the section certainly exists; it tells afterwards
    // whether members may still be used.
    const Platform::TaskGuard guard(this, m_services.container->lifetime());
    setSigningOut(true);
    // Started here, so the view model need not outlive this section while the engine answers.
    QCoro::Task<> request = m_services.viewModel->deleteUser(userDbId);
    bool failed = false;
    // Any exception becomes a flag held in the frame, so success and failure both pass the guard
    // check before touching the section. The kind of failure is dropped: the user sees one text
    // for all.
    try {
        co_await std::move(request);
    } catch (...) {
        failed = true;
    }
    if (!guard)
        co_return;
    // Done on success too, so the button is enabled again for as long as the section remains.
    setSigningOut(false);
    // On success the mirror drops the user and its section with it.
    if (!failed)
        co_return;
    // Cleared first, so that every failed attempt shows the alert again.
    showError(DomainError::impossibleToDeleteUser);
}

} // namespace Lumora
