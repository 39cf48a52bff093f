/*
 * Stores each new value before sending it, so a subscriber that reads the getter while handling
 * the value sees the same one. Registration then hands the observers themselves to a container.
 */
#include "support/RecordingSynchroObservers.h"

namespace LumoraTest {

void RecordingSynchroObservers::State::publish(Lumora::UISynchroState next)
{
    state = next;
    subject.send(state);
}

void RecordingSynchroObservers::Nodes::publish(QList<Lumora::UISynchroNodeContext> next)
{
    nodes = std::move(next);
    subject.send(nodes);
}

void RecordingSynchroObservers::Errors::publish(Lumora::SynchroErrorsByCategory next)
{
    errors = std::move(next);
    subject.send(errors);
}

void RecordingSynchroObservers::registerIn(QuorvantixDI::SimpleResolver &container) const
{
    using QuorvantixDI::Factory;
    // The lambda holds its own shared pointer, so the container keeps the observer alive and gives
    // out the very object the test publishes through.
    container.store(Factory::of<Lumora::UISynchroStateObserving>([s = state](const auto &, auto &) { return s; }));
    container.store(Factory::of<Lumora::UISynchroNodesObserving>([n = nodes](const auto &, auto &) { return n; }));
    container.store(Factory::of<Lumora::SynchroErrorsObserving>([e = errors](const auto &, auto &) { return e; }));
}

} // namespace LumoraTest
