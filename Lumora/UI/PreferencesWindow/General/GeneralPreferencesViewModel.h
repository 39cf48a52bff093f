#pragma once

#include "Lumora/UI/PreferencesWindow/General/BetaOption.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LocalizedTextLookup;
class PreferencesRepository;
class PreferencesViewModel;

// What the General page shows and does: the switches and the beta channel follow the mirror,
// the staff flag follows the signed-in users; a change the user makes is recorded when it differs
// from the stored value, then written on the next turn, and a refused write puts the shown value
// back. The help links and the About panel are opened from here. The sections only bind to it.
// One per page; GUI thread only.
class GeneralPreferencesViewModel final : public QObject {
    Q_OBJECT

public:
    inline static const QString kInvalidFeedbackURLLine =
        QStringLiteral("The feedback form's address is not a web address; nothing is opened");

    // The analytics, the opener, the hosts and the application come from the container when used.
    GeneralPreferencesViewModel(PreferencesRepository &repository, PreferencesViewModel &preferences,
                                QuorvantixDI::SimpleResolvable &container, QObject *parent);

    bool areNotificationsEnabled() const { return m_areNotificationsEnabled; }
    bool launchOnStartup() const { return m_launchOnStartup; }
    bool moveDeletedFilesToTrash() const { return m_moveDeletedFilesToTrash; }
    BetaOption betaOption() const { return m_betaOption; }
    bool containsStaffUser() const { return m_containsStaffUser; }
    // The stored channel, which a new beta sheet starts from.
    UIDistributionChannel storedDistributionChannel() const;

    void setNotificationsEnabled(bool enabled);
    void setLaunchOnStartup(bool on);
    void setMoveDeletedFilesToTrash(bool on);
    // The beta sheet's Confirm: recorded, then the channel it asks for (if any) written.
    void confirmDistributionChannel(BetaOption selected);
    void openHelpdesk();
    void openFeedback();
    // The feedback form at `address`; anything but a web address is refused with a warning.
    void openFeedbackAddress(const QString &address);
    void showAboutPanel();

Q_SIGNALS:
    // After any shown value changed, from the mirror, the users or a rollback.
    void changed();

private:
    void setSwitch(bool GeneralPreferencesViewModel::*shown, bool UIParametersInfo::*setting, bool on,
                   const QString &event);
    void follow(const UIParametersInfo &info);
    void record(const QString &event) const;
    static QCoro::Task<> writeNotifications(QPointer<GeneralPreferencesViewModel> self,
                                            QPointer<PreferencesRepository> repository, bool enabled);
    static QCoro::Task<> writeDistributionChannel(QPointer<PreferencesRepository> repository, BetaOption selected);

    QPointer<PreferencesRepository> m_repository;
    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    bool m_areNotificationsEnabled = true;
    bool m_launchOnStartup = true;
    bool m_moveDeletedFilesToTrash = true;
    BetaOption m_betaOption = BetaOption::doNotJoin;
    bool m_containsStaffUser = false;
    Platform::Cancellable m_parametersSubscription;
    Platform::Cancellable m_usersSubscription;
};

} // namespace Lumora
