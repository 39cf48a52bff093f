/*
 * Holds the debug-log page's values between the controls and the repository. The setters share one
 * pattern: ignore an equal value, store, announce, then pass the value to the write-through
 * together with a binding that leads back to the same setter. m_stored is the yardstick that
 * separates a user's change from a loaded or followed one, so it must be brought up to date before
 * a setter runs on a repository value.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugViewModel.h"

#include "Lumora/UI/PreferencesWindow/Data/UpdateRepositoryValue.h"
#include "LumoraCore/Logging/LogFileWriter.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QFileInfo>

namespace Lumora {

AdvancedPreferencesDebugViewModel::AdvancedPreferencesDebugViewModel(QuorvantixDI::SimpleResolvable &container,
                                                                     PreferencesRepository &repository, QObject *parent)
    : QObject(parent), m_container(container), m_repository(repository), m_matomo(container.resolve<MatomoUtils>()),
      m_stored(repository.parametersInfo())
{
    // m_stored already holds these settings, so the setter finds no difference and records
    // nothing. If logging is stored as off, it returns at once.
    setEnableDebugLogs(m_stored.shouldUseLog);
    m_showsOptions = m_stored.shouldUseLog;
    if (m_showsOptions)
        loadOptions();
    // The mirror at once (nothing new), then each value it takes, announced before the mirror
    // holds it: the page compares with the announced value.
    m_subscription = repository.parametersInfoPublisher().sink([this](const UIParametersInfo &info) {
        // Must come before follow(). If logging is switched on elsewhere, comparing true with the
        // old false would record it as a click on this page.
        m_stored = info;
        follow(info.shouldUseLog, info.logLevel);
    });
}

void AdvancedPreferencesDebugViewModel::follow(bool shouldUseLog, UILogLevel logLevel)
{
    // After a user's own change is stored, the switch already has the announced value and this
    // call does nothing; the options section opens only in the next step.
    setEnableDebugLogs(shouldUseLog);
    if (shouldUseLog != m_showsOptions) {
        m_showsOptions = shouldUseLog;
        if (m_showsOptions)
            loadOptions();
        // loadOptions() may emit nothing when the stored values equal the starting ones, and
        // hiding the section emits nothing either, so the page is told here.
        Q_EMIT changed();
    }
    // Only the level is followed while the section stays open; cleanup and extended log are filled
    // by loadOptions() when it opens.
    if (m_showsOptions)
        setDebugLevel(logLevel);
}

void AdvancedPreferencesDebugViewModel::loadOptions()
{
    // Assigned directly, without signals or writes. The setters then act only where the stored
    // value differs: stored cleanup true goes from false to true and emits changed, while stored
    // false returns early.
    m_automaticCleaning = false;
    m_extendedLog = false;
    m_debugLevel = UILogLevel::debug;
    setAutomaticCleaning(m_stored.shouldPurgeOldLogs);
    setExtendedLog(m_stored.isExtendedLogEnabled);
    setDebugLevel(m_stored.logLevel);
}

void AdvancedPreferencesDebugViewModel::setEnableDebugLogs(bool value)
{
    if (value == m_enableDebugLogs)
        return;
    m_enableDebugLogs = value;
    Q_EMIT changed();
    // On a rollback from true to the stored false, the value equals m_stored again, so the return
    // trip is not recorded as a second click.
    if (value != m_stored.shouldUseLog)
        trackChange(QStringLiteral("changeLogIsOn"), value);
    updateRepositoryValue(enableDebugLogsBinding(), &UIParametersInfo::shouldUseLog, value, m_repository);
}

Binding<bool> AdvancedPreferencesDebugViewModel::enableDebugLogsBinding()
{
    return Binding<bool>(
        this, [this] { return m_enableDebugLogs; }, [this](const bool &value) { setEnableDebugLogs(value); });
}

void AdvancedPreferencesDebugViewModel::setAutomaticCleaning(bool value)
{
    if (value == m_automaticCleaning)
        return;
    m_automaticCleaning = value;
    Q_EMIT changed();
    if (value != m_stored.shouldPurgeOldLogs)
        trackChange(QStringLiteral("changeLogPurge"), value);
    updateRepositoryValue(automaticCleaningBinding(), &UIParametersInfo::shouldPurgeOldLogs, value, m_repository);
}

Binding<bool> AdvancedPreferencesDebugViewModel::automaticCleaningBinding()
{
    return Binding<bool>(
        this, [this] { return m_automaticCleaning; }, [this](const bool &value) { setAutomaticCleaning(value); });
}

void AdvancedPreferencesDebugViewModel::setExtendedLog(bool value)
{
    if (value == m_extendedLog)
        return;
    // displayedLevel() and isLevelEditable() depend on this field, so the signal below updates the
    // level menu as well as the toggle.
    m_extendedLog = value;
    Q_EMIT changed();
    updateRepositoryValue(extendedLogBinding(), &UIParametersInfo::isExtendedLogEnabled, value, m_repository);
}

Binding<bool> AdvancedPreferencesDebugViewModel::extendedLogBinding()
{
    return Binding<bool>(
        this, [this] { return m_extendedLog; }, [this](const bool &value) { setExtendedLog(value); });
}

void AdvancedPreferencesDebugViewModel::setDebugLevel(UILogLevel value)
{
    if (value == m_debugLevel)
        return;
    m_debugLevel = value;
    Q_EMIT changed();
    // A level has no default to read once the page is gone: both sides check for it.
    updateRepositoryValue(
        Binding<UILogLevel>([self = QPointer(this)] { return self ? self->m_debugLevel : UILogLevel::debug; },
                            [self = QPointer(this)](const UILogLevel &level) {
                                if (self)
                                    self->setDebugLevel(level);
                            }),
        &UIParametersInfo::logLevel, value, m_repository);
    // The event carries only its name, not the chosen level.
    if (value != m_stored.logLevel)
        m_matomo->track(MatomoUtils::EventCategory::advancedSettingsPage(), MatomoUtils::UserAction::click,
                        QStringLiteral("changeLogVerbosity"));
}

QUrl AdvancedPreferencesDebugViewModel::debugFolderURL()
{
    return QUrl::fromLocalFile(LogFileWriter::defaultLogDirectory() + u'/');
}

void AdvancedPreferencesDebugViewModel::openDebugFolder()
{
    // Recorded before the folder is looked up, so a click counts even when the folder is missing.
    m_matomo->track(MatomoUtils::EventCategory::advancedSettingsPage(), MatomoUtils::UserAction::click,
                    QStringLiteral("openLogFolder"));
    const QUrl url = debugFolderURL();
    if (QFileInfo::exists(url.toLocalFile())) {
        m_container.resolve<Platform::URLOpening>()->open(url);
        return;
    }
    m_isShowingOpenURLError = true;
    Q_EMIT changed();
}

Binding<bool> AdvancedPreferencesDebugViewModel::isShowingOpenURLErrorBinding()
{
    return Binding<bool>(
        this, [this] { return m_isShowingOpenURLError; },
        [this](const bool &value) {
            m_isShowingOpenURLError = value;
            // Emitted even when the value is unchanged, unlike in the setters above. A listener of
            // changed must therefore not write through this binding unconditionally, or it would
            // call itself without end.
            Q_EMIT changed();
        });
}

void AdvancedPreferencesDebugViewModel::trackChange(const QString &name, bool value)
{
    m_matomo->track(MatomoUtils::EventCategory::advancedSettingsPage(), MatomoUtils::UserAction::click, name, value);
}

} // namespace Lumora
