/*
 * Runs the start-up check in a fixed order: the engine's lock, then its desktop entry, then a
 * detached start, where the first step that settles the matter ends the check. Each outcome is
 * logged once and returned as an EngineStartResult. The lock path and the folders are functions,
 * so they are evaluated during the check and not at construction.
 */
#include "Lumora/Engine/DesktopEngineLauncher.h"

#include "Lumora/Engine/EngineIdentity.h"
#include "Platform/Ipc/EngineLock.h"
#include "Platform/Ipc/RuntimeDirectory.h"
#include "Platform/Process/DesktopEntryLocator.h"
#include "Platform/Process/DetachedProcessStarter.h"

#include <QFileInfo>

#include <exception>

namespace Lumora {

const QString DesktopEngineLauncher::kAlreadyRunning = QStringLiteral("Lumora server is already running");
const QString DesktopEngineLauncher::kUndeterminedPrefix =
    QStringLiteral("Could not tell whether the Lumora server is running; continuing without starting it: ");
const QString DesktopEngineLauncher::kNotFound = QStringLiteral("Could not locate the Lumora server application");
const QString DesktopEngineLauncher::kLaunched =
    QStringLiteral("Started the Lumora server; exiting so it can relaunch the client");
const QString DesktopEngineLauncher::kFailedPrefix = QStringLiteral("Failed to start the Lumora server: ");

namespace {

// A relative Exec would be looked up in PATH, which could run something else than the
// engine the entry was installed with.
bool isRunnableProgram(const QString &program)
{
    // A directory can also count as executable, so isFile() is needed to turn down an entry naming
    // one.
    const QFileInfo info(program);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

} // namespace

DesktopEngineLauncher::DesktopEngineLauncher(std::function<QString()> lockPath,
                                             std::function<QStringList()> applicationFolders,
                                             std::shared_ptr<Platform::ProcessStarter> starter, Logger logger)
    : m_lockPath(std::move(lockPath)), m_applicationFolders(std::move(applicationFolders)),
      m_starter(std::move(starter)), m_logger(std::move(logger))
{
}

std::unique_ptr<DesktopEngineLauncher> DesktopEngineLauncher::makeDefault(Logger logger)
{
    // The path is worked out inside a lambda so that a runtime directory that cannot be used
    // throws within startIfNeeded's try block, not here.
    return std::make_unique<DesktopEngineLauncher>(
        [] { return EngineIdentity::lockPath(Platform::RuntimeDirectory::defaultPath()); },
        &Platform::DesktopEntryLocator::applicationFolders, std::make_shared<Platform::DetachedProcessStarter>(),
        std::move(logger));
}

EngineStartResult DesktopEngineLauncher::startIfNeeded(const QStringList &ownArguments)
{
    try {
        // Both calls belong in the try block, since getting the path may already throw.
        if (Platform::EngineLock::isHeld(m_lockPath())) {
            m_logger.info(kAlreadyRunning);
            return {EngineStartResult::Kind::alreadyRunning, {}};
        }
    } catch (const std::exception &error) {
        const QString reason = QString::fromUtf8(error.what());
        m_logger.error(kUndeterminedPrefix + reason);
        return {EngineStartResult::Kind::undetermined, reason};
    }

    const std::optional<QString> program =
        Platform::DesktopEntryLocator::program(EngineIdentity::bundleIdentifier(), m_applicationFolders());
    // The optional is tested first, as dereferencing an empty one is undefined.
    if (!program || !isRunnableProgram(*program)) {
        m_logger.error(kNotFound);
        return {EngineStartResult::Kind::notFound, {}};
    }

    // Exactly one argument is passed on: "lumora --settings x" starts the engine with
    // "--settings", plain "lumora" with "--synthesis".
    const QString argument = ownArguments.contains(EngineIdentity::settingsArgument())
                                 ? EngineIdentity::settingsArgument()
                                 : EngineIdentity::synthesisArgument();
    // A returned value is the failure's text; an empty optional means the process was started.
    if (const std::optional<QString> failure = m_starter->startDetached(*program, {argument})) {
        m_logger.error(kFailedPrefix + *failure);
        return {EngineStartResult::Kind::failed, *failure};
    }
    m_logger.info(kLaunched);
    return {EngineStartResult::Kind::launched, {}};
}

} // namespace Lumora
