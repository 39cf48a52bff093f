#pragma once

#include "Lumora/Routers/WindowRoute.h"

#include <memory>

class QWidget;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// Builds the screen of each main-window route with the services of the container; a new one on
// every call.
class MainWindowScreens final {
public:
    static std::unique_ptr<QWidget> build(const WindowRoute &route, QuorvantixDI::SimpleResolvable &container);

    // The main content (the split view of the signed-in user): the one place it is made.
    static std::unique_ptr<QWidget> makeMainContent(QuorvantixDI::SimpleResolvable &container);
};

} // namespace Lumora
