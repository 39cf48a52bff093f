/*
 * Keeps the main window's current route, which starts as preloading(false); navigate() replaces it
 * by way of setCurrentRoute().
 */
#include "Lumora/Utils/Routers/MainWindowRouter.h"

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
    setCurrentRoute(std::move(to));
}

} // namespace Lumora
