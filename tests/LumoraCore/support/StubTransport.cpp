/*
 * Completes a login agent reconnect at once, without contacting any agent.
 */
#include "support/StubTransport.h"

namespace LumoraTest {

QCoro::Task<> StubTransport::reconnectToLoginAgent()
{
    co_return;
}

} // namespace LumoraTest
