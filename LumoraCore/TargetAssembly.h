#pragma once

#include "QuorvantixDI/ErrorDomain.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <vector>

namespace Lumora {

inline constexpr char kTargetServicesNotImplemented[] =
    "targetServices is not implemented in subclass ? Did you forget to override ?";

// Fills the service container at start-up: the core's services (clock, user defaults, settings
// and service hosts first), then the application's own (stored later, so they may replace a core
// one), then resolves the engine session, and with it the transport, so that connecting begins at
// once. The application subclasses it for its own services and calls
// setupDI once, before anything else uses the container.
class TargetAssembly {
public:
    using Factories = std::vector<QuorvantixDI::Factory>;

    explicit TargetAssembly(QuorvantixDI::SimpleResolver &container) : m_container(&container) {}
    virtual ~TargetAssembly() = default;

    // Not overridable; the two lists come from this object's class. testing registers the
    // in-process mock engine in place of the connection manager.
    void setupDI(bool testing) const;

    // Stand-ins stored before everything else, so that the core works on its own and a line
    // logged before the application's records are stored finds what the log service needs: an
    // error-reporting client that sends nothing (no destination). The application's own
    // records, stored later, replace them.
    Factories getDefaultServices() const;
    // The core's factories, in registration order.
    virtual Factories getCommonServices(bool testing) const;
    // The per-kind signal handlers the signal dispatcher resolves, and what they post through:
    // the notification hub and the desktop's notification centre. Stored after the core's
    // records and before the application's.
    Factories getSignalHandlingServices() const;
    // The application's factories; the base has none and says so in the log.
    virtual Factories getTargetServices() const;

    QuorvantixDI::SimpleResolver &container() const { return *m_container; }

private:
    QuorvantixDI::SimpleResolver *m_container;
};

// Stores each factory in list order without a custom identifier; a later one for the same type
// replaces an earlier one.
void registerFactoriesInDI(const TargetAssembly::Factories &factories, QuorvantixDI::SimpleStorable &container);

// A record whose closure hands out the object already resolved for Command under the type
// Observable too, so that both keys refer to one cache.
template <QuorvantixDI::Named Observable, QuorvantixDI::Named Command>
QuorvantixDI::Factory sameInstanceAs()
{
    return QuorvantixDI::Factory::of<Observable>(
        [](const QuorvantixDI::FactoryParameters &, QuorvantixDI::SimpleResolvable &resolver) {
            std::shared_ptr<Observable> observable = std::dynamic_pointer_cast<Observable>(resolver.resolve<Command>());
            if (!observable)
                throw QuorvantixDI::ErrorDomain::typeMissmatch(QuorvantixDI::typeNameOf<Observable>(),
                                                               QuorvantixDI::typeNameOf<Command>());
            return observable;
        });
}

} // namespace Lumora
