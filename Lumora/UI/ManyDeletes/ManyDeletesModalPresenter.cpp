/*
 * Turns many-deletions notifications into questions shown one at a time. enqueue keeps at most one
 * waiting entry per synchronisation, and presentNextNotification starts a detached run for the
 * first of them. That run looks up the synchronisation and its drive, shows the soft or the hard
 * question, acts on the answer and then starts the next entry. m_presented marks the run in
 * progress: it is set when an entry leaves the queue and cleared when its run ends, so nothing
 * else is presented in between. Code after a wait tests a guard, since the presenter may be gone
 * by then.
 */
#include "Lumora/UI/ManyDeletes/ManyDeletesModalPresenter.h"

#include "Lumora/AppDelegating.h"
#include "Lumora/Dock/DockIconManager.h"
#include "Lumora/UI/ManyDeletes/ManyDeletesAlert.h"
#include "Lumora/UI/ManyDeletes/ManyDeletesRequesting.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/FailureText.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Network/UrlPath.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

namespace Lumora {

namespace {

constexpr qint32 softLimitType = 1;
constexpr qint32 hardLimitType = 2;
// These values do not follow the order of the buttons: Restore is the first button, response 1000,
// yet its choice is 2.
constexpr qint32 deleteOnlineChoice = 1;
constexpr qint32 restoreChoice = 2;
// The path of the drive's web recycle bin, below the drive's page.
QString webTrashPath()
{
    return QStringLiteral("trash");
}
// Marks an alert that the presenter itself ends, so that the finished handler can tell this from
// an answer.
constexpr char abortedProperty[] = "lumoraManyDeletesAborted";

// The window a question is a sheet on: the main window, opened and raised for it, else the
// active one. A dialog never carries it: the update dialog and the About panel close themselves
// once answered and would take the question along.
QWidget *sheetParent(const AlertBox *alert)
{
    // An active main window wins at once; otherwise the first visible one that is not minimised is
    // kept as the fallback.
    QWidget *shown = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window == alert || !qobject_cast<QMainWindow *>(window) || !window->isVisible() || window->isMinimized())
            continue;
        if (window->isActiveWindow())
            return window;
        if (!shown)
            shown = window;
    }
    if (shown)
        return shown;
    // Climbs from the active window through its parents until one is not a dialog. With a dialog
    // active above a plain window, that plain window is returned; if the chain ends first, the
    // result is null and the question blocks the application.
    for (QWidget *active = QApplication::activeWindow(); active;
         active = active->parentWidget() ? active->parentWidget()->window() : nullptr) {
        if (active != alert && !qobject_cast<QDialog *>(active))
            return active;
    }
    return nullptr;
}

} // namespace

ManyDeletesModalPresenter::ManyDeletesModalPresenter(ManyDeletesServices services, QObject *parent)
    : QObject(parent), m_services(services)
{
    QPointer<ManyDeletesModalPresenter> self(this);
    m_subscription = m_services.observable->manyDeletesPublisher().receiveOnMain().sink(
        [self](const ManyDeletesNotification &notification) {
            if (self)
                self->enqueue(notification);
        });
}

// Ranks the types so that enqueue can compare them: 2 for the hard limit, 1 for the soft limit,
// and 0 for an unknown type, which enqueue drops.
int ManyDeletesModalPresenter::severity(LMC::TooManyDeletesNotificationType type)
{
    switch (static_cast<qint32>(type)) {
    case hardLimitType:
        return 2;
    case softLimitType:
        return 1;
    default:
        return 0;
    }
}

void ManyDeletesModalPresenter::enqueue(const ManyDeletesNotification &notification)
{
    const int incoming = severity(notification.notificationType);
    if (incoming == 0)
        return;
    const auto existing = std::find_if(m_pending.begin(), m_pending.end(), [&](const ManyDeletesNotification &entry) {
        return entry.syncDbId == notification.syncDbId;
    });
    if (m_presented && m_presented->syncDbId == notification.syncDbId) {
        // An equal or lower rank is dropped, so a repeated warning does not restart the question
        // on screen, and its file count stays as first shown.
        if (incoming <= severity(m_presented->notificationType))
            return;
        // One entry per synchronisation, even while an application-modal question cannot be aborted.
        if (existing != m_pending.end()) {
            if (incoming > severity(existing->notificationType))
                *existing = notification;
            return;
        }
        // Queued before the abort, so that the ending run finds the entry when it looks for the
        // next one. For example, a hard limit that arrives while the soft warning for the same
        // synchronisation is up waits here, and the warning is then closed. Entries already
        // waiting for other synchronisations still come first.
        m_pending.push_back(notification);
        abortCurrentModalIfNeeded();
        return;
    }
    if (existing != m_pending.end()) {
        // A more severe notification replaces the waiting one in place and so keeps its turn in
        // the queue.
        if (incoming <= severity(existing->notificationType))
            return;
        *existing = notification;
    } else {
        m_pending.push_back(notification);
    }
    // Does nothing while another question is being handled; that run calls it again when it ends.
    presentNextNotification();
}

void ManyDeletesModalPresenter::abortCurrentModalIfNeeded()
{
    // Only our own sheet ends; another dialog on the same window stays open, and an
    // application-modal question is never aborted.
    const QPointer<AlertBox> sheet = m_currentSheet;
    m_currentSheet = nullptr;
    // Null while the run is still looking up its data or when the question blocks the whole
    // application. Nothing is closed then, and the queued entry waits for the run to end.
    if (!sheet)
        return;
    // The mark has to come before done, which emits finished at once: the handler reads it there,
    // and without it would report response 0, which the hard question takes as restoring.
    sheet->setProperty(abortedProperty, true);
    sheet->done(abortResponse);
}

void ManyDeletesModalPresenter::presentNextNotification()
{
    if (m_presented || m_pending.empty())
        return;
    // Set before the run starts, so that a notification arriving during its lookups joins the
    // queue instead of opening a second question.
    m_presented = m_pending.front();
    m_pending.pop_front();
    Platform::runDetached(runPresentation(Platform::GuardedOwner(this, m_services.container->lifetime()), *m_presented),
                          QStringLiteral("ManyDeletesModalPresenter.present"));
}

Platform::TaskGuard ManyDeletesModalPresenter::guard() const
{
    return Platform::TaskGuard(this, m_services.container->lifetime());
}

QCoro::Task<> ManyDeletesModalPresenter::runPresentation(Platform::GuardedOwner<ManyDeletesModalPresenter> self,
                                                         ManyDeletesNotification entry)
{
    // Comes before the question so that sheetParent can find the main window to attach it to.
    if (self->m_services.app)
        self->m_services.app->openMainWindow();
    co_await self->presentNotification(entry);
    if (!self)
        co_return;
    // The reset must come first, because presentNextNotification returns at once while an entry is
    // marked as presented.
    self->m_presented.reset();
    self->presentNextNotification();
}

QCoro::Task<> ManyDeletesModalPresenter::presentNotification(ManyDeletesNotification entry)
{
    // The guard lives in the coroutine's frame, so it can still be tested after a wait when the
    // presenter itself is gone. Members are used again only after that test.
    const Platform::TaskGuard guard = this->guard();
    const Logger logger(Logger::generalCategory(), *m_services.container);
    const QString id = QString::number(entry.syncDbId);
    const std::optional<Synchro> synchro = co_await m_services.coherentCache->getSynchro(entry.syncDbId);
    if (!guard)
        co_return;
    // A synchronisation or drive that is no longer known ends the run without a question, and the
    // queue moves on.
    if (!synchro) {
        logger.error(QStringLiteral("[LM] Synchro not found for syncDbId:") + id);
        co_return;
    }
    const std::optional<Drive> drive = co_await m_services.coherentCache->getDrive(synchro->driveDbId);
    if (!guard)
        co_return;
    if (!drive) {
        logger.warning(QStringLiteral("[LM] Many deletes presentation skipped syncDbId=") + id +
                       QStringLiteral(" reason=missingDrive"));
        co_return;
    }
    const qint32 type = static_cast<qint32>(entry.notificationType);
    logger.info(QStringLiteral("[LM] Many deletes confirmation presented syncDbId=") + id +
                QStringLiteral(" type=TooManyDeletesNotificationType(rawValue: ") + QString::number(type) +
                QStringLiteral(") files=") + QString::number(entry.nbFiles));
    if (type == softLimitType) {
        co_await runSoftLimitAlert(entry.nbFiles, drive->driveId);
        co_return;
    }
    if (type != hardLimitType)
        co_return;
    const std::optional<LMC::TooManyDeletesUserChoice> choice = co_await runHardLimitAlert(entry.nbFiles);
    if (!guard)
        co_return;
    // An aborted question sends no answer to the engine; a lost window must not count as a
    // decision.
    if (!choice) {
        logger.info(QStringLiteral("[LM] Many deletes confirmation aborted syncDbId=") + id);
        co_return;
    }
    co_await acknowledge(entry.syncDbId, *choice);
}

QCoro::Task<> ManyDeletesModalPresenter::runSoftLimitAlert(quint64 nbFiles, qint32 driveId)
{
    const Platform::TaskGuard guard = this->guard();
    const ManyDeletesAlert question = ManyDeletesAlert::softLimit(*m_services.texts, nbFiles);
    showDockIcon();
    const int response = co_await runModal(question.alert, question.buttons);
    if (!guard)
        co_return;
    // Response 1001 switches the warning off and 1002 opens the trash. Close, a dismissal without
    // a button and an abort all end here without effect.
    if (response == secondButtonResponse) {
        closeAndDoNotAskAgain();
    } else if (response == thirdButtonResponse) {
        const QUrl trash = Platform::appendingPath(URLConstants::lumora(*m_services.hosts, driveId), webTrashPath());
        if (m_services.opener && !trash.isEmpty())
            m_services.opener->open(trash);
    }
}

QCoro::Task<std::optional<LMC::TooManyDeletesUserChoice>> ManyDeletesModalPresenter::runHardLimitAlert(quint64 nbFiles)
{
    const ManyDeletesAlert question = ManyDeletesAlert::hardLimit(*m_services.texts, nbFiles);
    showDockIcon();
    const int response = co_await runModal(question.alert, question.buttons);
    if (response == abortResponse)
        co_return std::nullopt;
    // Deleting needs the second button: 1001 becomes choice 1, while 1000, and 0 for a dismissal
    // without a button, become choice 2, restoring.
    co_return static_cast<LMC::TooManyDeletesUserChoice>(response == secondButtonResponse ? deleteOnlineChoice
                                                                                          : restoreChoice);
}

QCoro::Task<int> ManyDeletesModalPresenter::runModal(AlertBox *alert, QList<QPointer<QAbstractButton>> buttons)
{
    const Platform::TaskGuard guard = this->guard();
    QWidget *parent = sheetParent(alert);
    // A sheet on that window, else a question blocking the whole application.
    SheetHost::configure(alert, parent, parent ? SheetModality::window : SheetModality::application);
    // Recorded for sheets alone, which is what keeps abortCurrentModalIfNeeded away from a
    // question that blocks the application.
    if (parent)
        m_currentSheet = alert;
    m_currentAlert = alert;
    // Both handlers below hold a copy of this and the coroutine waits on it, so it does not depend
    // on the alert staying alive.
    Platform::OneShot<int> answered;
    QObject::connect(alert, &QDialog::finished, alert, [alert, buttons, answered] {
        int response = 0;
        if (alert->property(abortedProperty).toBool()) {
            response = abortResponse;
        } else {
            // The button's index is added to the first response: a click on the button at index 1
            // gives 1000 + 1 = 1001. When no listed button was clicked, the response stays 0.
            for (int index = 0; index < buttons.size(); ++index)
                if (buttons.at(index) && alert->clickedButton() == buttons.at(index))
                    response = firstButtonResponse + index;
        }
        answered.resolve(response);
        // Deferred, because this handler runs inside a signal of the alert itself. The deletion
        // then triggers the destroyed handler too, so the code relies on the first resolve being
        // the one that counts.
        alert->deleteLater();
    });
    // A question that goes with its window unanswered counts as aborted, on the next turn (not
    // inside the deletion), so the queue moves on.
    QObject::connect(alert, &QObject::destroyed, QCoreApplication::instance(), [answered] {
        QTimer::singleShot(0, QCoreApplication::instance(), [answered] { answered.resolve(abortResponse); });
    });
    // Without a nested event loop, whichever its modality.
    SheetHost::present(alert);
    const int response = co_await answered;
    if (guard) {
        // Cleared only while it still names this alert; an abort has already set it to null.
        if (m_currentSheet == alert)
            m_currentSheet = nullptr;
        if (m_currentAlert == alert)
            m_currentAlert = nullptr;
    }
    co_return response;
}

void ManyDeletesModalPresenter::showDockIcon()
{
    // The application is windowed and in front while the question is up.
    if (m_services.dockIcon)
        m_services.dockIcon->showDockIconAndActivate();
}

void ManyDeletesModalPresenter::closeAndDoNotAskAgain()
{
    SettingsCaching *settingsCache = m_services.settingsCache;
    ManyDeletesRequesting *requests = m_services.requests;
    QuorvantixDI::SimpleResolvable *container = m_services.container;
    // The pointers are passed as parameters, not captured: parameters are copied into the
    // coroutine's frame, whereas captures would vanish with the temporary lambda at the first
    // wait. The presenter is not among them, so the change goes through even if the presenter is
    // destroyed meanwhile.
    Platform::runDetached(
        [](SettingsCaching *cache, ManyDeletesRequesting *engine,
           QuorvantixDI::SimpleResolvable *resolvable) -> QCoro::Task<> {
            const Platform::TaskGuard guard(resolvable->lifetime());
            const Logger logger(Logger::generalCategory(), *resolvable);
            std::optional<ParametersInfo> settings = co_await cache->getSettings();
            if (!guard)
                co_return;
            if (!settings) {
                logger.warning(QStringLiteral("[LM] Disable askBeforeDelete skipped reason=settingsUnavailable"));
                co_return;
            }
            // The request carries the whole set of parameters, so it starts from the cached
            // settings and changes one field; the others are sent back as they were read.
            ParametersInfo copy = *settings;
            copy.askBeforeDelete = false;
            std::exception_ptr failure;
            try {
                co_await engine->updateParameters(copy);
            } catch (...) {
                // Kept until the guard has been tested, because reporting the failure needs the
                // container.
                failure = std::current_exception();
            }
            if (!guard)
                co_return;
            if (!failure) {
                logger.info(QStringLiteral("[LM] Disable askBeforeDelete accepted"));
                co_return;
            }
            SentryDebug::captureError(QStringLiteral("[LM] Failed to disable askBeforeDelete"), failure, *resolvable);
            logger.error(QStringLiteral("[LM] Failed to disable askBeforeDelete: ") + Platform::failureText(failure));
        }(settingsCache, requests, container),
        QStringLiteral("ManyDeletesModalPresenter.closeAndDoNotAskAgain"));
}

QCoro::Task<> ManyDeletesModalPresenter::acknowledge(qint32 syncDbId, LMC::TooManyDeletesUserChoice userChoice)
{
    const Logger logger(Logger::generalCategory(), *m_services.container);
    // A local reference, because the presenter and its m_services may be gone after the wait. The
    // guard below therefore watches the container's lifetime and not the presenter's.
    QuorvantixDI::SimpleResolvable &container = *m_services.container;
    const QString id = QString::number(syncDbId);
    // Logged as continue: true for deleting online, choice 1, and false for restoring, choice 2.
    const bool goesOn = static_cast<qint32>(userChoice) == deleteOnlineChoice;
    logger.info(QStringLiteral("[LM] Many deletes decision syncDbId=") + id + QStringLiteral(" continue=") +
                (goesOn ? QStringLiteral("true") : QStringLiteral("false")));
    // The answer went to the engine whatever happens here; only the lines need the container.
    const Platform::TaskGuard guard(container.lifetime());
    std::exception_ptr failure;
    try {
        co_await m_services.requests->acknowledgeManyDeletes(syncDbId, userChoice);
    } catch (...) {
        // A failed request is reported and logged but not sent again; the run ends normally and
        // the next question can follow.
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    if (!failure) {
        logger.info(QStringLiteral("[LM] Many deletes acknowledgment accepted syncDbId=") + id);
        co_return;
    }
    SentryDebug::captureError(QStringLiteral("[LM] Failed to acknowledge many deletes"), failure, container);
    logger.error(QStringLiteral("[LM] Failed to acknowledge many deletes for syncDbId:") + id + QStringLiteral(": ") +
                 Platform::failureText(failure));
}

} // namespace Lumora
