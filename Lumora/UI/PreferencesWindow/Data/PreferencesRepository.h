#pragma once

#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Async/SerialTaskQueue.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Published.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <stdexcept>
#include <type_traits>

namespace Lumora {

// The preferences window's mirror of the engine's settings. It holds only what the settings
// cache held after a completed refresh or write (the defaults until then), never a value still
// on its way. A write sends every setting of the mirror with one changed and takes the engine's
// answer back. Writes run one after the other, each built from the mirror the previous one left,
// so that no write carries back an older value of a setting another write changed. Each write is
// logged with the setting's name only: the settings themselves (the proxy password among them)
// never reach a log line. GUI thread only.
class PreferencesRepository final : public QObject {
    Q_OBJECT

public:
    // Thrown to the caller of a write that was not sent because the engine's settings could not
    // be read, so that its control goes back to the mirror's value.
    class SettingsUnavailable final : public std::runtime_error {
    public:
        SettingsUnavailable() : std::runtime_error("settingsUnavailable") {}
    };

    // The log lines of a write, exactly, for the setting named.
    static QString requestedLine(const QString &name);
    static QString failedLine(const QString &name);
    static QString skippedLine(const QString &name);
    static QString completedLine(const QString &name);
    static QString sentWithoutRefreshLine(const QString &name);

    // The settings cache and the logger come from the container, on first use.
    explicit PreferencesRepository(QuorvantixDI::SimpleResolvable &container, QObject *parent = nullptr);
    ~PreferencesRepository() override;

    const UIParametersInfo &parametersInfo() const { return m_parametersInfo.value(); }
    // The mirror at once, then every value it takes.
    Platform::Publisher<UIParametersInfo> parametersInfoPublisher() const { return m_parametersInfo.publisher(); }

    // Reloads the mirror from the engine; a failure is thrown and leaves the mirror as it was.
    QCoro::Task<> refreshData();

    // Writes one setting. Returns once the engine has taken it (also when the engine's settings
    // could not be read back afterwards); throws the cache's error, or SettingsUnavailable when
    // nothing could be sent. Switching extended logging on also sets the debug log level.
    template <class T>
    QCoro::Task<> update(T UIParametersInfo::*setting, T value)
    {
        bool extendedLog = false;
        if constexpr (std::is_same_v<T, bool>)
            extendedLog = setting == &UIParametersInfo::isExtendedLogEnabled;
        return write(settingName(setting), [setting, value = std::move(value), extendedLog](UIParametersInfo &copy) {
            copy.*setting = value;
            if (extendedLog && copy.isExtendedLogEnabled)
                copy.logLevel = UILogLevel::debug;
        });
    }

    // The name a write of the field is logged under: the field's own, or "unknown".
    static QString settingName(bool UIParametersInfo::*setting);
    static QString settingName(UIAppLanguage UIParametersInfo::*setting);
    static QString settingName(UINotificationState UIParametersInfo::*setting);
    static QString settingName(UILogLevel UIParametersInfo::*setting);
    static QString settingName(UIProxyConfiguration UIParametersInfo::*setting);
    static QString settingName(UIDistributionChannel UIParametersInfo::*setting);

private:
    // This object with the guard its tasks ask after every answer.
    Platform::GuardedOwner<PreferencesRepository> guarded();
    using Change = std::function<void(UIParametersInfo &)>;

    QCoro::Task<> write(QString name, Change change);
    static QCoro::Task<> runQueuedWrite(Platform::GuardedOwner<PreferencesRepository> self, QString name, Change change,
                                        Platform::OneShot<> done);
    static QCoro::Task<> persist(Platform::GuardedOwner<PreferencesRepository> self, QString name, Change change);
    void logInfo(const QString &line) const;
    void logWarning(const QString &line) const;

    QuorvantixDI::SimpleResolvable &m_container;
    QuorvantixDI::LazyInjectService<SettingsCaching> m_settingsCache;
    Platform::Published<UIParametersInfo> m_parametersInfo;
    Platform::SerialTaskQueue m_writes{QStringLiteral("PreferencesRepository writes")};
};

} // namespace Lumora
