#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Platform {

// Starts a program that outlives this process, with exactly the given arguments and never
// through a shell.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // Nothing on success, else why the program could not be started.
    virtual std::optional<QString> startDetached(const QString &program, const QStringList &arguments) = 0;
};

} // namespace Platform

QX_DI_TYPE_NAME(Platform::ProcessStarter, "ProcessStarter");
