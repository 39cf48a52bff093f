/*
 * Stores the text and a UTF-8 copy for what() to return.
 */
#include "LumoraCore/Utils/Json/EncodingError.h"

namespace Lumora {

EncodingError::EncodingError(QString description)
    : m_description(std::move(description)), m_what(m_description.toUtf8())
{
}

} // namespace Lumora
