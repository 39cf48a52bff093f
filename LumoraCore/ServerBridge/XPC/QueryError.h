#pragma once

#include "LumoraCore/Utils/Json/DecodingError.h"

#include <stdexcept>

namespace Lumora {

// A reply that reported success but whose body could not be read as the expected type.
class QueryError : public std::runtime_error {
public:
    static QueryError unableToDecodeReply(const DecodingError &parsingError) { return QueryError(parsingError); }

    const DecodingError &parsingError() const { return m_parsingError; }

private:
    explicit QueryError(const DecodingError &parsingError);

    DecodingError m_parsingError;
};

} // namespace Lumora
