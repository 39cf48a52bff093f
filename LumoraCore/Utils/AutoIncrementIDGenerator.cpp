#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"

#include <limits>

namespace Lumora {

qint32 AutoIncrementIDGenerator::nextID()
{
    // Wraps to 0 instead of overflowing; 0 is handed out only right after a wrap.
    m_counter = m_counter == std::numeric_limits<qint32>::max() ? 0 : m_counter + 1;
    return m_counter;
}

} // namespace Lumora
