/*
 * Sends setting changes to the engine through the settings cache and publishes what the cache then
 * holds. A write is logged and queued; when its turn comes, persist copies the published mirror,
 * applies the change, combines the copy with the cache's current settings, sends the result and
 * republishes from the answer. The outcome travels back to the waiting caller through a one-shot.
 * The mirror links one write to the next, so the queue's order is what keeps their changes
 * together.
 */
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <initializer_list>
#include <utility>

namespace Lumora {

namespace {

// Lines that end with the name get it appended; the failed and skipped lines have text after it
// and take it through %1.
const QString kRequested = QStringLiteral("[LM] Preference update requested setting=");
const QString kFailed = QStringLiteral("[LM] Preference update failed setting=%1 retainingPreviousUIValue=true");
const QString kSkipped = QStringLiteral("[LM] Preference update skipped setting=%1 reason=settingsUnavailable");
const QString kCompleted = QStringLiteral("[LM] Preference update completed setting=");
const QString kSentWithoutRefresh =
    QStringLiteral("[LM] Preference update sent but refreshed settings unavailable setting=");

template <class T>
QString nameOf(T UIParametersInfo::*setting,
               std::initializer_list<std::pair<T UIParametersInfo::*, const char *>> fields)
{
    for (const auto &[field, name] : fields) {
        // A null member pointer ends as "unknown", and so does a field that the table lacks.
        if (setting && setting == field)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("unknown");
}

} // namespace

QString PreferencesRepository::requestedLine(const QString &name)
{
    return kRequested + name;
}

QString PreferencesRepository::failedLine(const QString &name)
{
    return kFailed.arg(name);
}

QString PreferencesRepository::skippedLine(const QString &name)
{
    return kSkipped.arg(name);
}

QString PreferencesRepository::completedLine(const QString &name)
{
    return kCompleted + name;
}

QString PreferencesRepository::sentWithoutRefreshLine(const QString &name)
{
    return kSentWithoutRefresh + name;
}

PreferencesRepository::PreferencesRepository(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_container(container), m_settingsCache(&container)
{
}

PreferencesRepository::~PreferencesRepository() = default;

// Member pointers compare only within one field type, hence an overload for each type. A new bool
// setting needs an entry here, or its writes are logged as "unknown".
QString PreferencesRepository::settingName(bool UIParametersInfo::*setting)
{
    return nameOf(setting, {{&UIParametersInfo::launchOnStartup, "launchOnStartup"},
                            {&UIParametersInfo::moveDeletedFilesToTrash, "moveDeletedFilesToTrash"},
                            {&UIParametersInfo::shouldUseLog, "shouldUseLog"},
                            {&UIParametersInfo::isExtendedLogEnabled, "isExtendedLogEnabled"},
                            {&UIParametersInfo::shouldPurgeOldLogs, "shouldPurgeOldLogs"},
                            {&UIParametersInfo::isSentryEnabled, "isSentryEnabled"},
                            {&UIParametersInfo::isMatomoEnabled, "isMatomoEnabled"}});
}

// Even a single field is looked up, so a second one of this type would be logged as "unknown"
// rather than under the wrong name.
QString PreferencesRepository::settingName(UIAppLanguage UIParametersInfo::*setting)
{
    return nameOf(setting, {{&UIParametersInfo::language, "language"}});
}

QString PreferencesRepository::settingName(UINotificationState UIParametersInfo::*setting)
{
    return nameOf(setting, {{&UIParametersInfo::notificationsState, "notificationsState"}});
}

QString PreferencesRepository::settingName(UILogLevel UIParametersInfo::*setting)
{
    return nameOf(setting, {{&UIParametersInfo::logLevel, "logLevel"}});
}

QString PreferencesRepository::settingName(UIProxyConfiguration UIParametersInfo::*setting)
{
    return nameOf(setting, {{&UIParametersInfo::proxyConfiguration, "proxyConfiguration"}});
}

QString PreferencesRepository::settingName(UIDistributionChannel UIParametersInfo::*setting)
{
    return nameOf(setting, {{&UIParametersInfo::distributionChannel, "distributionChannel"}});
}

QCoro::Task<> PreferencesRepository::refreshData()
{
    const Platform::GuardedOwner<PreferencesRepository> self = guarded();
    // This copy of the pointer keeps the cache alive through both waits, even if the repository
    // goes meanwhile.
    const std::shared_ptr<SettingsCaching> cache = m_settingsCache.wrappedValue();
    co_await cache->refresh();
    const std::optional<ParametersInfo> settings = co_await cache->getSettings();
    // Missing settings are no error here: the mirror simply stays. A write in the same situation
    // throws.
    if (!self || !settings)
        co_return;
    self->m_parametersInfo = UIParametersInfo(*settings, self->m_container);
}

QCoro::Task<> PreferencesRepository::write(QString name, Change change)
{
    // Logged at the call, before queueing, so this line can come ahead of the completed line of an
    // earlier write.
    logInfo(requestedLine(name));
    Platform::OneShot<> done;
    // The lambda only hands its captures to a static coroutine, which takes them by value: its
    // frame then owns them and does not depend on the lambda staying alive.
    m_writes.enqueue([self = guarded(), name, change = std::move(change), done] {
        return runQueuedWrite(self, name, change, done);
    });
    // An exception stored by runQueuedWrite is thrown here, to the caller of update.
    co_await done;
}

QCoro::Task<> PreferencesRepository::runQueuedWrite(Platform::GuardedOwner<PreferencesRepository> self, QString name,
                                                    Change change, Platform::OneShot<> done)
{
    // Each way out settles done and no exception passes on to the queue; a path that left done
    // unsettled would keep write() waiting.
    try {
        co_await persist(self, name, std::move(change));
        done.resolve();
    } catch (const SettingsUnavailable &) {
        // Logged as skipped, not as failed: nothing went to the engine.
        done.fail(std::current_exception());
    } catch (...) {
        // Logging needs the repository, but the caller gets the error either way.
        if (self)
            self->logWarning(failedLine(name));
        done.fail(std::current_exception());
    }
}

QCoro::Task<> PreferencesRepository::persist(Platform::GuardedOwner<PreferencesRepository> self, QString name,
                                             Change change)
{
    if (!self)
        throw SettingsUnavailable();
    // Built when this write's turn comes, from the mirror the writes before it left.
    UIParametersInfo copy = self->m_parametersInfo.value();
    // Take launchOnStartup switched from false to true with a language change queued behind it:
    // once the first has completed, the second copies a mirror that holds true, and so does not
    // send false again.
    change(copy);
    const std::shared_ptr<SettingsCaching> cache = self->m_settingsCache.wrappedValue();
    // The conversion below needs the engine's settings as well as the copy. An empty cache is
    // refreshed once: if that throws, the write counts as failed; if it still yields nothing, as
    // skipped.
    std::optional<ParametersInfo> current = co_await cache->getSettings();
    if (!current) {
        co_await cache->refresh();
        current = co_await cache->getSettings();
    }
    // Asked before the container is used again; nothing has been sent yet, so the exception still
    // tells the truth.
    if (!self)
        throw SettingsUnavailable();
    if (!current) {
        // Logged here because runQueuedWrite logs nothing for this exception.
        self->logWarning(skippedLine(name));
        throw SettingsUnavailable();
    }
    // If this throws, the assignment below is not reached and the mirror keeps its value, as the
    // failed line says.
    co_await cache->update(copy.copyToParametersInfo(*current, self->m_container));
    const std::optional<ParametersInfo> answered = co_await cache->getSettings();
    // The engine has taken the write by now, so returning normally reports success even though no
    // mirror is left to update.
    if (!self)
        co_return;
    if (!answered) {
        self->logWarning(sentWithoutRefreshLine(name));
        co_return;
    }
    // The engine's answer, not the value sent.
    self->m_parametersInfo = UIParametersInfo(*answered, self->m_container);
    // Comes after the assignment, so a completed line means that the mirror already holds the
    // answer.
    self->logInfo(completedLine(name));
}

void PreferencesRepository::logInfo(const QString &line) const
{
    // Reads the container through this object, so coroutines must ask their guard before logging.
    Logger(Logger::generalCategory(), m_container).info(line);
}

void PreferencesRepository::logWarning(const QString &line) const
{
    Logger(Logger::generalCategory(), m_container).warning(line);
}

Platform::GuardedOwner<PreferencesRepository> PreferencesRepository::guarded()
{
    return Platform::GuardedOwner<PreferencesRepository>(this, m_container.lifetime());
}

} // namespace Lumora
