/*
 * Follows the updater's state and turns it, together with the outcome of install requests, into
 * the one action the screen offers. States arrive by two paths, the cache's publisher from
 * construction on and a single question sent by loadInitialState, and both end in setUpdateState,
 * so the later arrival wins. Requests run as detached coroutines that may outlast the model, which
 * is why they hold a guarded owner and test it after each wait.
 */
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredModel.h"

#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "LumoraCore/Extensions/PublisherExtensions.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QUrl>

#include <exception>

namespace Lumora {

UpdateRequiredModel::UpdateRequiredModel(std::shared_ptr<UpdaterRequesting> updater,
                                         const UpdaterCacheObservable &updaterCache,
                                         std::shared_ptr<Platform::URLOpening> opener, QString downloadAppUrl,
                                         QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_updater(std::move(updater)), m_opener(std::move(opener)),
      m_downloadAppUrl(std::move(downloadAppUrl)), m_container(container)
{
    const Platform::GuardedOwner<UpdateRequiredModel> self(this, m_container.lifetime());
    receiveOnMain(updaterCache.updateStatePublisher(), m_bindStore, [self](LMC::UpdateState state) {
        if (self)
            self->setUpdateState(UIUpdateState(state, self->m_container));
    });
}

// The order of the tests settles overlaps. With a failed install on record and the state at
// downloading, the progress is shown; once the state moves on, the same flag leads to the manual
// download, whatever the new state is.
UpdateRequiredModel::ActionRow UpdateRequiredModel::actionRow() const
{
    if (m_updateState == UIUpdateState::downloading)
        return ActionRow::downloadInProgress;
    if (m_failedToStartInstaller || m_updateState == UIUpdateState::downloadError ||
        m_updateState == UIUpdateState::updateError)
        return ActionRow::downloadManually;
    return ActionRow::updateNow;
}

void UpdateRequiredModel::loadInitialState()
{
    Platform::runDetached(fetchState(Platform::GuardedOwner<UpdateRequiredModel>(this, m_container.lifetime())),
                          QStringLiteral("UpdateRequiredModel.fetchState"));
}

void UpdateRequiredModel::updateApp()
{
    if (m_buttonInstallIsDisabled)
        return;
    // Set before the coroutine starts, so a second click while the request is in flight returns
    // above and the installer is not asked twice.
    m_buttonInstallIsDisabled = true;
    Q_EMIT changed();
    Platform::runDetached(install(Platform::GuardedOwner<UpdateRequiredModel>(this, m_container.lifetime())),
                          QStringLiteral("UpdateRequiredModel.install"));
}

void UpdateRequiredModel::downloadManually()
{
    // Strict parsing makes a malformed address invalid instead of repairing it, and the check
    // below then drops it.
    const QUrl url(m_downloadAppUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only a web address goes to the browser; any other text does nothing.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return;
    m_opener->open(url);
}

void UpdateRequiredModel::setUpdateState(UIUpdateState state)
{
    m_updateState = state;
    Q_EMIT changed();
}

QCoro::Task<> UpdateRequiredModel::fetchState(Platform::GuardedOwner<UpdateRequiredModel> self)
{
    // The local copy keeps the updater alive through the wait even if the model is destroyed
    // meanwhile.
    const std::shared_ptr<UpdaterRequesting> updater = self->m_updater;
    try {
        const LMC::UpdateState state = co_await updater->updaterState();
        if (self)
            self->setUpdateState(UIUpdateState(state, self->m_container));
    } catch (...) {
        // Silent: the screen keeps the state it shows until the stream brings a change.
    }
}

QCoro::Task<> UpdateRequiredModel::install(Platform::GuardedOwner<UpdateRequiredModel> self)
{
    const std::shared_ptr<UpdaterRequesting> updater = self->m_updater;
    QString failure;
    bool failed = false;
    try {
        co_await updater->startInstaller();
    } catch (const std::exception &error) {
        failed = true;
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failed = true;
        failure = QStringLiteral("unknown error");
    }
    if (!self)
        co_return;
    if (failed) {
        // Nothing clears this flag, so after one failure actionRow no longer returns updateNow.
        self->m_failedToStartInstaller = true;
        Logger(Logger::dataCategory(), self->m_container)
            .error(QString::fromLatin1(kFailedToInstallRequiredUpdate) + failure);
    }
    // Success and failure both release the button, and one signal then reports the flag and the
    // button together.
    self->m_buttonInstallIsDisabled = false;
    Q_EMIT self->changed();
}

} // namespace Lumora
