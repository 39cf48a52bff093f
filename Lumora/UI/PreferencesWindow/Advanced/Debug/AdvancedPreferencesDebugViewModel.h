#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Reactive/Cancellable.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace Platform {
class URLOpening;
}

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MatomoUtils;
class PreferencesRepository;

// The debug-log page's state. Every control's value goes through its setter, whoever changes it:
// the user, filling from the stored settings, following them or a rollback. A setter records the
// change only when the new value differs from the stored one and hands it to the write-through,
// which writes only such a value; so filling, following and rolling back record and write nothing.
// GUI thread only.
class AdvancedPreferencesDebugViewModel final : public QObject {
    Q_OBJECT

public:
    // Analytics and the opener come from the container; the repository is the window's.
    AdvancedPreferencesDebugViewModel(QuorvantixDI::SimpleResolvable &container, PreferencesRepository &repository,
                                      QObject *parent);

    // The options section shows while the stored setting, not the switch, says logging is on.
    bool showsOptions() const { return m_showsOptions; }

    bool enableDebugLogs() const { return m_enableDebugLogs; }
    void setEnableDebugLogs(bool value);
    Binding<bool> enableDebugLogsBinding();

    bool automaticCleaning() const { return m_automaticCleaning; }
    void setAutomaticCleaning(bool value);
    Binding<bool> automaticCleaningBinding();

    bool extendedLog() const { return m_extendedLog; }
    void setExtendedLog(bool value);
    Binding<bool> extendedLogBinding();

    UILogLevel debugLevel() const { return m_debugLevel; }
    void setDebugLevel(UILogLevel value);
    // What the level menu shows: fixed on debug, and not to be changed, while extended log is on.
    UILogLevel displayedLevel() const { return m_extendedLog ? UILogLevel::debug : m_debugLevel; }
    bool isLevelEditable() const { return !m_extendedLog; }

    // The log folder; opening it reports a missing one through isShowingOpenURLError.
    static QUrl debugFolderURL();
    void openDebugFolder();
    bool isShowingOpenURLError() const { return m_isShowingOpenURLError; }
    Binding<bool> isShowingOpenURLErrorBinding();

Q_SIGNALS:
    void changed();

private:
    void follow(bool shouldUseLog, UILogLevel logLevel);
    // The options section's first values, as when it is built, then the stored ones.
    void loadOptions();
    void trackChange(const QString &name, bool value);

    QuorvantixDI::SimpleResolvable &m_container;
    PreferencesRepository &m_repository;
    std::shared_ptr<MatomoUtils> m_matomo;
    // The stored settings the controls are compared with.
    UIParametersInfo m_stored;
    bool m_showsOptions = false;
    bool m_enableDebugLogs = false;
    bool m_automaticCleaning = false;
    bool m_extendedLog = false;
    UILogLevel m_debugLevel = UILogLevel::debug;
    bool m_isShowingOpenURLError = false;
    Platform::Cancellable m_subscription;
};

} // namespace Lumora
