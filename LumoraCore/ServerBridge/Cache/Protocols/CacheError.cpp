/*
 * Builds the text of a CacheError once, at construction, from the case name and the optional id,
 * and stores it in std::runtime_error, from which description() reads it back.
 */
#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"

namespace Lumora {

namespace {

const char *caseName(CacheError::Code code)
{
    switch (code) {
    case CacheError::Code::userNotFound:
        return "userNotFound";
    case CacheError::Code::accountNotFound:
        return "accountNotFound";
    case CacheError::Code::driveNotFound:
        return "driveNotFound";
    case CacheError::Code::synchroNotFound:
        return "synchroNotFound";
    case CacheError::Code::errorNotFound:
        return "errorNotFound";
    case CacheError::Code::notAServerError:
        return "notAServerError";
    }
    // Reached only by a value outside the six enumerators, since each of them returns above.
    return "unknown";
}

std::string text(CacheError::Code code, std::optional<qint32> dbId)
{
    std::string result = caseName(code);
    // Appended piece by piece: GCC 12 misreads a concatenation of temporaries here as overlapping copies.
    if (dbId) {
        // Without an id the text stays the bare case name, as for notAServerError.
        result += '(';
        result += std::to_string(*dbId);
        result += ')';
    }
    return result;
}

} // namespace

CacheError::CacheError(Code code, std::optional<qint32> dbId)
    : std::runtime_error(text(code, dbId)), m_code(code), m_dbId(dbId)
{
}

} // namespace Lumora
