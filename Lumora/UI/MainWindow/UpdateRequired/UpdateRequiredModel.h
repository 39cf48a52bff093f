#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIUpdateState.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace Platform {
class URLOpening;
}

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class UpdaterCacheObservable;
class UpdaterRequesting;

inline constexpr char kFailedToInstallRequiredUpdate[] = "Failed to install required update: ";

// The update-required screen's state and actions: the updater state (asked once, then followed),
// whether an install request is in flight, and whether one has failed, which is never forgotten
// while the screen lives.
class UpdateRequiredModel final : public QObject {
    Q_OBJECT

public:
    // The one action the screen offers, chosen in this order.
    enum class ActionRow : quint8 { downloadInProgress, downloadManually, updateNow };

    UpdateRequiredModel(std::shared_ptr<UpdaterRequesting> updater, const UpdaterCacheObservable &updaterCache,
                        std::shared_ptr<Platform::URLOpening> opener, QString downloadAppUrl,
                        QuorvantixDI::SimpleResolvable &container, QObject *parent = nullptr);

    UIUpdateState updateState() const { return m_updateState; }
    bool buttonInstallIsDisabled() const { return m_buttonInstallIsDisabled; }
    bool failedToStartInstaller() const { return m_failedToStartInstaller; }
    ActionRow actionRow() const;

    // Asks the engine for its updater state once; a failure leaves the state as it is.
    void loadInitialState();
    void updateApp();
    void downloadManually();

Q_SIGNALS:
    void changed();

private:
    void setUpdateState(UIUpdateState state);
    static QCoro::Task<> fetchState(Platform::GuardedOwner<UpdateRequiredModel> self);
    static QCoro::Task<> install(Platform::GuardedOwner<UpdateRequiredModel> self);

    std::shared_ptr<UpdaterRequesting> m_updater;
    std::shared_ptr<Platform::URLOpening> m_opener;
    QString m_downloadAppUrl;
    QuorvantixDI::SimpleResolvable &m_container;
    UIUpdateState m_updateState = UIUpdateState::checking;
    bool m_buttonInstallIsDisabled = false;
    bool m_failedToStartInstaller = false;
    Platform::CancellableBag m_bindStore;
};

} // namespace Lumora
