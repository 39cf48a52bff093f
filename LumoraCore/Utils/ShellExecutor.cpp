#include "LumoraCore/Utils/ShellExecutor.h"

#include "LumoraCore/Extensions/StringExtensions.h"

#include <QProcess>

namespace Lumora {

std::optional<QString> ShellExecutor::execute(const QString &command) const
{
    QProcess process;
    process.setProgram(m_shell);
    process.setArguments({QStringLiteral("-c"), command});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        throw LaunchError("Unable to start " + m_shell.toStdString() + ": " + process.errorString().toStdString());
    // Waiting reads the pipe as the command writes, so a long output cannot stall it.
    process.waitForFinished(-1);
    return utf8Text(process.readAllStandardOutput());
}

} // namespace Lumora
