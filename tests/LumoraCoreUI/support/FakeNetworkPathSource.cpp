/*
 * Keeps the handler in shared state, where a test can call it.
 */
#include "support/FakeNetworkPathSource.h"

namespace LumoraTest {

void FakeNetworkPathSource::start(Handler handler)
{
    state->handler = std::move(handler);
    state->started = true;
}

} // namespace LumoraTest
