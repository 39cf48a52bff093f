#pragma once

#include "Lumora/UI/PreferencesWindow/Accounts/AccountDriveCellView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsPaneServices.h"
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"
#include "LumoraCoreUI/DisplayValues/UIDriveContext.h"
#include "LumoraCoreUI/DisplayValues/UIUser.h"
#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedRowWidgets.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>

namespace Lumora {

class BorderlessButton;
class GenericErrorAlert;
class UserHeaderCellView;

// One user of the Accounts pane with the lists the section shows.
struct UserSectionContent {
    UIUser user;
    // Both sorted already.
    QList<UIDriveContext> synchronizedDrives;
    QList<UIAvailableDrive> availableDrives;

    bool operator==(const UserSectionContent &) const = default;
};

// One user in the Accounts pane: the header, the synchronised drives, the available drives and
// the button that signs the user out after a confirmation. Drive rows are kept by remote drive id
// within each list.
class UserSection final : public FormSection {
    Q_OBJECT

public:
    enum class DomainError { impossibleToDeleteUser };

    UserSection(UserSectionContent content, AccountsPaneServices services, QWidget *parent);
    ~UserSection() override;

    void setContent(UserSectionContent content);

    const UIUser &user() const { return m_content.user; }
    UserHeaderCellView *header() const { return m_header; }
    // The rows, or none for a drive not in that list.
    AccountDriveCellView *synchronizedDriveCell(qint64 driveId) const { return m_synchronizedRows.widget(driveId); }
    AccountDriveCellView *availableDriveCell(qint64 driveId) const { return m_availableRows.widget(driveId); }
    // The sign-out confirmation while it is open.
    AlertBox *disconnectUserAlert() const { return m_disconnectUserAlert; }
    // The failure alert while it is open.
    AlertBox *errorAlert() const;

    // The section's buttons in the order Tab visits them: the drives', then Disconnect.
    QList<QWidget *> tabOrder() const;

    static QString description(DomainError error, const LumoraLocalizable &texts);

private:
    void showDisconnectUserAlert();
    void logOutAccount();
    // Shows the error's alert anew, even over the same error's alert.
    void showError(DomainError error);
    QCoro::Task<> runLogOut(qint64 userDbId);
    // One sign-out at a time: Disconnect stays disabled until the engine answers.
    void setSigningOut(bool signingOut);

    UserSectionContent m_content;
    AccountsPaneServices m_services;
    UserHeaderCellView *m_header;
    KeyedRowWidgets<UIDriveContext, qint64, AccountDriveCellView> m_synchronizedRows;
    KeyedRowWidgets<UIAvailableDrive, qint64, AccountDriveCellView> m_availableRows;
    BorderlessButton *m_disconnectButton;
    QPointer<AlertBox> m_disconnectUserAlert;
    bool m_isSigningOut = false;
    bool m_isShowingError = false;
    GenericErrorAlert *m_errorAlert;
};

} // namespace Lumora
