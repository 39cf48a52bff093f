/*
 * Turns the offer's buttons into updater requests and tells the dialog when to close. Ignore and
 * install share one path: start sets the running flag and detaches send, send awaits the updater,
 * and finish clears the flag and dismisses. Reminding later sends nothing and dismisses at once.
 */
#include "Lumora/UI/UpdateDialog/UpdateModalModel.h"

#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "Platform/Async/FailureText.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QPointer>

namespace Lumora {

UpdateModalModel::UpdateModalModel(VersionInfo versionInfo, std::shared_ptr<UpdaterRequesting> updater,
                                   QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_versionInfo(std::move(versionInfo)), m_updater(std::move(updater)), m_container(container)
{
}

void UpdateModalModel::ignoreVersion()
{
    start(Request::skipVersion);
}

void UpdateModalModel::installNow()
{
    start(Request::startInstaller);
}

void UpdateModalModel::remindLater()
{
    Q_EMIT dismissed();
}

void UpdateModalModel::start(Request request)
{
    // One flag covers both requests, so an install is also dropped while a skip is running.
    if (m_requestRunning)
        return;
    m_requestRunning = true;
    Q_EMIT requestRunningChanged(true);
    Platform::runDetached(send(request), QStringLiteral("UpdateModalModel.send"));
}

QCoro::Task<> UpdateModalModel::send(Request request)
{
    // Taken before the first suspension, because the model may be gone when the coroutine resumes;
    // finish touches members and runs only if the guard still holds.
    const Platform::TaskGuard guard(this, m_container.lifetime());
    std::exception_ptr failure;
    try {
        // A local share keeps the updater alive across the await even if the model is destroyed.
        const std::shared_ptr<UpdaterRequesting> updater = m_updater;
        if (request == Request::skipVersion)
            co_await updater->skipVersion(m_versionInfo.tag);
        else
            co_await updater->startInstaller();
    } catch (...) {
        failure = std::current_exception();
    }
    if (guard)
        finish(request, failure);
}

void UpdateModalModel::finish(Request request, const std::exception_ptr &failure)
{
    if (failure) {
        const QString prefix =
            QString::fromLatin1(request == Request::skipVersion ? kFailedToSkipVersion : kFailedToStartInstaller);
        SentryDebug::captureError(prefix.trimmed(), failure, m_container);
        Logger(Logger::generalCategory(), m_container).error(prefix + Platform::failureText(failure));
    }
    // Cleared before the signal, so a listener asking isRequestRunning gets the same answer.
    m_requestRunning = false;
    Q_EMIT requestRunningChanged(false);
    Q_EMIT dismissed();
}

} // namespace Lumora
