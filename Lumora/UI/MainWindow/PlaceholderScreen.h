#pragma once

#include "Lumora/Routers/WindowRoute.h"

#include <QString>

#include <memory>

class QWidget;

namespace Lumora {

// The page a route shows until its full screen is built: a centred line. objectName() is the
// name of each route's screen root, the full screens' and the placeholders' alike.
class PlaceholderScreen final {
public:
    static QString objectName(WindowRoute::Kind kind);
    static std::unique_ptr<QWidget> build(const WindowRoute &route);
};

} // namespace Lumora
