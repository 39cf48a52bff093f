#pragma once

#include <QLoggingCategory>

// The stand-in's own log lines. Request bodies never reach them: settings carry the proxy
// password.
Q_DECLARE_LOGGING_CATEGORY(standinLog)
