#pragma once

#include <QString>

namespace Lumora {

// One application excluded from synchronisation.
struct ExclusionAppInfo {
    QString appId;
    QString description; // the application's display name
    bool def = false;    // from the engine's default list (shown fixed), not the user's
};

} // namespace Lumora
