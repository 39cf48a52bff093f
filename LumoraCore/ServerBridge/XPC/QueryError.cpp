/*
 * Builds the what() text from the decoding error's description and keeps its own copy of that
 * error.
 */
#include "LumoraCore/ServerBridge/XPC/QueryError.h"

namespace Lumora {

QueryError::QueryError(const DecodingError &parsingError)
    : std::runtime_error("unableToDecodeReply(parsingError: " + parsingError.description().toStdString() + ")"),
      m_parsingError(parsingError)
{
}

} // namespace Lumora
