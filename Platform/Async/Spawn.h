#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

namespace Platform {

// Keeps a task running with nobody awaiting it; a failure is logged instead of dropped.
void runDetached(QCoro::Task<> task, const QString &label);

// Starts work on the next event-loop turn, like a task that is scheduled rather than run inline.
void spawnNextTurn(std::function<QCoro::Task<>()> work, const QString &label);

} // namespace Platform
