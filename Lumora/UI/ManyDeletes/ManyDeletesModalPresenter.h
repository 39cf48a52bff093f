#pragma once

#include "LumoraCore/ServerBridge/Cache/ManyDeletesNotification.h"
#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"

#include <QAbstractButton>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <deque>
#include <optional>

namespace Platform {
class URLOpening;
}

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AppDelegating;
class CoherentCache;
class DockIconManager;
class LumoraLocalizable;
class ManyDeletesCacheObservable;
class ManyDeletesRequesting;
class ServiceHosts;
class SettingsCaching;

// The services the many-deletions questions use.
struct ManyDeletesServices {
    ManyDeletesCacheObservable *observable = nullptr;
    CoherentCache *coherentCache = nullptr;
    SettingsCaching *settingsCache = nullptr;
    ManyDeletesRequesting *requests = nullptr;
    const ServiceHosts *hosts = nullptr;
    Platform::URLOpening *opener = nullptr;
    const LumoraLocalizable *texts = nullptr;
    AppDelegating *app = nullptr;
    DockIconManager *dockIcon = nullptr;
    QuorvantixDI::SimpleResolvable *container = nullptr;
};

// Asks the user about each synchronisation that deleted too much, one question at a time: a
// warning for the soft limit, a real question for the hard one, whose answer goes to the engine.
class ManyDeletesModalPresenter final : public QObject {
    Q_OBJECT

public:
    // Answers as the buttons report them; an aborted question reports abortResponse.
    static constexpr int firstButtonResponse = 1000;
    static constexpr int secondButtonResponse = 1001;
    static constexpr int thirdButtonResponse = 1002;
    static constexpr int abortResponse = -1001;

    explicit ManyDeletesModalPresenter(ManyDeletesServices services, QObject *parent = nullptr);

    // Questions still to ask, in order.
    const std::deque<ManyDeletesNotification> &pendingNotifications() const { return m_pending; }
    const std::optional<ManyDeletesNotification> &presentedNotification() const { return m_presented; }
    // The question currently shown, sheet or application-modal.
    AlertBox *currentAlert() const { return m_currentAlert; }

    // Severity of a notification type: hard above soft above anything else.
    static int severity(LMC::TooManyDeletesNotificationType type);

    void enqueue(const ManyDeletesNotification &notification);

private:
    void abortCurrentModalIfNeeded();
    void presentNextNotification();
    Platform::TaskGuard guard() const;
    static QCoro::Task<> runPresentation(Platform::GuardedOwner<ManyDeletesModalPresenter> self,
                                         ManyDeletesNotification entry);
    QCoro::Task<> presentNotification(ManyDeletesNotification entry);
    QCoro::Task<> runSoftLimitAlert(quint64 nbFiles, qint32 driveId);
    QCoro::Task<std::optional<LMC::TooManyDeletesUserChoice>> runHardLimitAlert(quint64 nbFiles);
    QCoro::Task<int> runModal(AlertBox *alert, QList<QPointer<QAbstractButton>> buttons);
    void showDockIcon();
    void closeAndDoNotAskAgain();
    QCoro::Task<> acknowledge(qint32 syncDbId, LMC::TooManyDeletesUserChoice userChoice);

    ManyDeletesServices m_services;
    std::deque<ManyDeletesNotification> m_pending;
    std::optional<ManyDeletesNotification> m_presented;
    QPointer<AlertBox> m_currentSheet;
    QPointer<AlertBox> m_currentAlert;
    Platform::Cancellable m_subscription;
};

} // namespace Lumora
