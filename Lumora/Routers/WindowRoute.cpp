/*
 * Reads a route's payload by its type, with a neutral answer for the other kinds.
 */
#include "Lumora/Routers/WindowRoute.h"

namespace Lumora {

bool WindowRoute::isShowingError() const
{
    const auto *flag = std::get_if<bool>(&m_payload);
    return flag && *flag;
}

std::optional<MainViewTab> WindowRoute::mainViewTab() const
{
    // The alternative is itself an optional, so a found one may still be empty.
    const auto *tab = std::get_if<std::optional<MainViewTab>>(&m_payload);
    return tab ? *tab : std::nullopt;
}

} // namespace Lumora
