#pragma once

#include <functional>

namespace Lumora {

// What a network path monitor reports about the current route out of the computer.
enum class NetworkPathStatus {
    satisfied,          // a usable path exists
    unsatisfied,        // no path
    requiresConnection, // none now, but making a connection may bring one up
};

// A network path monitor. After start() it reports the current path and then every later
// one, possibly from another thread; it reports nothing once cancelled or destroyed.
class NetworkPathSource {
public:
    using Handler = std::function<void(NetworkPathStatus)>;

    virtual ~NetworkPathSource() = default;

    virtual void start(Handler handler) = 0;
    virtual void cancel() = 0;
};

} // namespace Lumora
