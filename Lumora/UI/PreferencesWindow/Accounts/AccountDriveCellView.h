#pragma once

#include "Lumora/UI/PreferencesWindow/Accounts/AccountsPaneServices.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <variant>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace Lumora {

class BadgeView;
class GenericErrorAlert;

// One drive of one user in the Accounts pane. A synchronised drive offers Manage, which opens its
// page in the preferences window, and reads "Synced" only while it has its main synchronisation, as
// its page does; an available one offers Enable, which opens the configuration flow in a sheet and
// creates the synchronisation the user confirms. The row is kept while its
// drive stays in its list, so its sheet, alert and creation outlive list changes.
class AccountDriveCellView final : public QWidget {
    Q_OBJECT

public:
    // A synchronised drive, or one the user may still add.
    using Drive = std::variant<UIDrive, UIAvailableDrive>;

    static constexpr int kLeadingIndent = 24;
    static constexpr int kSpacing = 8;

    AccountDriveCellView(qint64 userDbId, Drive drive, std::optional<QString> organizationName, bool isSynchronized,
                         AccountsPaneServices services, QWidget *parent);
    ~AccountDriveCellView() override;

    // A kept row's new value; the row's kind never changes.
    void setDrive(Drive drive, std::optional<QString> organizationName);
    // Whether a synchronised drive's main synchronisation is there; an available one is never synced.
    void setSynced(bool synced);

    qint64 driveId() const;
    bool isSynchronized() const { return m_isSynchronized; }
    // Manage or Enable.
    QPushButton *button() const { return m_button; }
    // "Synced" (named syncedDrive) or "Not synced" (notSyncedDrive).
    QLabel *stateLabel() const { return m_state; }
    // The configuration sheet while it is open.
    SynchroConfigurationFlowViewController *presentedSheet() const;
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    GenericErrorAlert *errorAlert() const { return m_alert; }

private:
    AnyDriveRepresentation driveRepresentation() const;
    void manageSynchronizedDrive();
    void showSynchronizeDriveSheet();
    void hideSynchronizeDriveSheet();
    void showGenericError();
    static QCoro::Task<> handleUpdatedConfigurations(QPointer<AccountDriveCellView> self,
                                                     QList<SynchroConfiguration> configurations);

    qint64 m_userDbId;
    Drive m_drive;
    std::optional<QString> m_organizationName;
    bool m_isSynchronized;
    AccountsPaneServices m_services;
    bool m_isShowingGenericError = false;
    QHBoxLayout *m_row;
    BadgeView *m_badge = nullptr;
    QLabel *m_name;
    QLabel *m_organization;
    QLabel *m_state;
    QPushButton *m_button;
    GenericErrorAlert *m_alert;
    SheetSlot *m_sheet = new SheetSlot(this);
};

} // namespace Lumora
