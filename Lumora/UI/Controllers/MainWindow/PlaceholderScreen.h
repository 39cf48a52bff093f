#pragma once

#include "Lumora/Utils/Routers/WindowRoute.h"

#include <QString>

#include <memory>

class QWidget;

namespace Lumora {

// The page a route shows until its full screen is built: a centred line, found by the object
// name of its kind.
class PlaceholderScreen final {
public:
    static QString objectName(WindowRoute::Kind kind);
    static std::unique_ptr<QWidget> build(const WindowRoute &route);
};

} // namespace Lumora
