/*
 * Builds the error's text from its parts and keeps the error number beside it.
 */
#include "LumoraCore/Logging/LogFileError.h"

#include <cstring>

namespace Lumora {

// toStdString() encodes as UTF-8, which description() relies on when it decodes what().
LogFileError::LogFileError(const QString &operation, const QString &path, int errorNumber)
    : std::runtime_error((operation + QStringLiteral(" ") + path + QStringLiteral(": ") +
                          QString::fromLocal8Bit(std::strerror(errorNumber)))
                             .toStdString()),
      m_errorNumber(errorNumber)
{
}

} // namespace Lumora
