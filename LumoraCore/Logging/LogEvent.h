#pragma once

#include "LumoraCore/Logging/LogLevel.h"

#include <QDateTime>
#include <QString>

namespace Lumora {

// One log call: the source of a breadcrumb, maybe a captured message, and one log-file line.
struct LogEvent {
    QDateTime date;
    LogLevel level = LogLevel::info;
    QString category;
    QString threadID;
    // The call site's file name without its folders.
    QString file;
    quint64 line = 0;
    // Already normalised: carriage returns and line feeds escaped.
    QString message;

    bool operator==(const LogEvent &) const = default;
};

} // namespace Lumora
