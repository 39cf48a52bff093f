#pragma once

#include <functional>

namespace Platform {

// Runs work on the main thread's next event-loop turn. Everything handed over before that turn
// runs in one posted event, in the order it was handed over, so a burst of values for many
// subscribers costs one event per turn rather than one per value. Callable from any thread.
void deliverOnMainNextTurn(std::function<void()> work);

} // namespace Platform
