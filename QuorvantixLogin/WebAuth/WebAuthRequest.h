#pragma once

#include "QuorvantixLogin/PresentationContext.h"

#include <QString>
#include <QUrl>

namespace Quorvantix {

// One browser sign-in: where the page is, and the only callback that may end it.
struct WebAuthRequest {
    QUrl authorizeUrl;
    // The callback must have exactly this scheme, host and path.
    QUrl redirectUri;
    // The secret the callback must carry back; never logged.
    QString state;
    bool useEphemeralSession = false;
    PresentationContext anchor;
};

} // namespace Quorvantix
