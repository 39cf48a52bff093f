/*
 * Launches a program detached through a local QProcess, and hands back that object's error text
 * when the launch fails.
 */
#include "Platform/Process/DetachedProcessStarter.h"

#include <QProcess>

namespace Platform {

std::optional<QString> DetachedProcessStarter::startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return std::nullopt;
    return process.errorString();
}

} // namespace Platform
