#include "tools/EngineStandin/StandinLog.h"

Q_LOGGING_CATEGORY(standinLog, "lumora.standin")
