#include "Lumora/Routers/MainWindowRouter.h"

namespace Lumora {

MainWindowRouter::MainWindowRouter() : m_currentRoute(WindowRoute::preloading(false))
{
}

void MainWindowRouter::setCurrentRoute(WindowRoute route)
{
    m_currentRoute = std::move(route);
}

void MainWindowRouter::navigate(WindowRoute to)
{
    // Before publishing, so a subscriber that starts work sees the new number.
    ++m_navigationSequence;
    setCurrentRoute(std::move(to));
}

} // namespace Lumora
