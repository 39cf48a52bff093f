#include "Lumora/Routers/MainWindowRouter.h"

namespace Lumora {

MainWindowRouter::MainWindowRouter() : m_currentRoute(WindowRoute::preloading(false))
{
}

void MainWindowRouter::setCurrentRoute(WindowRoute route)
{
    // Before publishing, so a subscriber that starts work sees the new number; a route set here is
    // as new a decision as one navigated to, so a late routing task never overrides it.
    ++m_navigationSequence;
    m_currentRoute = std::move(route);
}

void MainWindowRouter::navigate(WindowRoute to)
{
    setCurrentRoute(std::move(to));
}

} // namespace Lumora
