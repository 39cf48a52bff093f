#pragma once

#include "LumoraCore/Models/DTOs/VersionInfo.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class UpdaterRequesting;

inline constexpr char kFailedToSkipVersion[] = "[LM] Failed to skip version: ";
inline constexpr char kFailedToStartInstaller[] = "[LM] Failed to start installer: ";

// The update offer's actions. Ignore and Install send their request, report and log a failure,
// then dismiss; while a request runs the two stay disabled, so a double click sends one.
class UpdateModalModel final : public QObject {
    Q_OBJECT

public:
    UpdateModalModel(VersionInfo versionInfo, std::shared_ptr<UpdaterRequesting> updater,
                     QuorvantixDI::SimpleResolvable &container, QObject *parent = nullptr);

    const VersionInfo &versionInfo() const { return m_versionInfo; }
    bool isRequestRunning() const { return m_requestRunning; }

    void ignoreVersion();
    void installNow();
    void remindLater();

Q_SIGNALS:
    void requestRunningChanged(bool running);
    void dismissed();

private:
    enum class Request : quint8 { skipVersion, startInstaller };

    void start(Request request);
    QCoro::Task<> send(Request request);
    void finish(Request request, const std::exception_ptr &failure);

    VersionInfo m_versionInfo;
    std::shared_ptr<UpdaterRequesting> m_updater;
    QuorvantixDI::SimpleResolvable &m_container;
    bool m_requestRunning = false;
};

} // namespace Lumora
