#pragma once

#include "Lumora/Routers/MainWindowRouter.h"

#include <functional>

namespace Lumora {

// Taken before a routing decision awaits something (permissions, the agent, the engine). After
// each await the decision goes on only while the ticket is current: the engine is still
// connected and no route was chosen meanwhile. A late result thus never overrides
// updateRequired, enableBackgroundActivity or a newer route.
class RouteDecisionTicket final {
public:
    RouteDecisionTicket(const MainWindowRouter &router, std::function<bool()> isEngineConnected)
        : m_router(&router), m_isEngineConnected(std::move(isEngineConnected)), m_sequence(router.navigationSequence())
    {
    }

    bool isCurrent() const { return m_isEngineConnected() && m_router->navigationSequence() == m_sequence; }

private:
    const MainWindowRouter *m_router;
    std::function<bool()> m_isEngineConnected;
    quint64 m_sequence;
};

} // namespace Lumora
