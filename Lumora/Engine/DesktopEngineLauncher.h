#pragma once

#include "Lumora/Engine/EngineLauncher.h"
#include "LumoraCore/Logging/Logger.h"

#include <QString>

#include <functional>
#include <memory>

namespace Platform {
class ProcessStarter;
}

namespace Lumora {

// The engine runs while it holds its lock file; it is found through its desktop entry and
// started as a detached process.
class DesktopEngineLauncher final : public EngineLauncher {
public:
    // The log lines of the check, exactly.
    static const QString kAlreadyRunning;
    static const QString kUndeterminedPrefix; // followed by the reason
    static const QString kNotFound;
    static const QString kLaunched;
    static const QString kFailedPrefix; // followed by the reason

    // lockPath gives the engine's lock file; it throws (std::exception) when that cannot be
    // told. applicationFolders gives the folders searched for the desktop entry, in order.
    DesktopEngineLauncher(std::function<QString()> lockPath, std::function<QStringList()> applicationFolders,
                          std::shared_ptr<Platform::ProcessStarter> starter, Logger logger);

    // In the private runtime directory, the XDG applications folders, QProcess.
    static std::unique_ptr<DesktopEngineLauncher> makeDefault(Logger logger);

    EngineStartResult startIfNeeded(const QStringList &ownArguments) override;

private:
    std::function<QString()> m_lockPath;
    std::function<QStringList()> m_applicationFolders;
    std::shared_ptr<Platform::ProcessStarter> m_starter;
    Logger m_logger;
};

} // namespace Lumora
