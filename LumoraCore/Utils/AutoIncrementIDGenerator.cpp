#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"

#include "Platform/Async/ThreadAffinity.h"

#include <limits>

namespace Lumora {

qint32 AutoIncrementIDGenerator::nextID()
{
    // The counter has no lock: a second thread would hand out the same id twice.
    Platform::assertGuiThread();
    // Wraps to 0 instead of overflowing; 0 is handed out only right after a wrap.
    m_counter = m_counter == std::numeric_limits<qint32>::max() ? 0 : m_counter + 1;
    return m_counter;
}

} // namespace Lumora
