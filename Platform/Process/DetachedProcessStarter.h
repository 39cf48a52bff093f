#pragma once

#include "Platform/Process/ProcessStarter.h"

namespace Platform {

// QProcess::startDetached: the program is run directly, its arguments passed as they are.
class DetachedProcessStarter final : public ProcessStarter {
public:
    std::optional<QString> startDetached(const QString &program, const QStringList &arguments) override;
};

} // namespace Platform
