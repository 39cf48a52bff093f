#pragma once

#include "QuorvantixLogin/AccessType.h"
#include "QuorvantixLogin/ResponseType.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvantix {

// How the login service is reached: fixed for the process, so every field is read-only.
struct LoginConfig {
    LoginConfig(QString clientId_, QUrl loginURL_, QString redirectURI_, ResponseType responseType_,
                std::optional<AccessType> accessType_, QString hashMode_, QString hashModeShort_)
        : clientId(std::move(clientId_)), loginURL(std::move(loginURL_)), redirectURI(std::move(redirectURI_)),
          responseType(responseType_), accessType(accessType_), hashMode(std::move(hashMode_)),
          hashModeShort(std::move(hashModeShort_))
    {
    }

    QString clientId;
    // The service's root; "/authorize" and "token" are placed relative to it.
    QUrl loginURL;
    // Sent as redirect_uri; callbacks must come back to exactly this address.
    QString redirectURI;
    ResponseType responseType;
    std::optional<AccessType> accessType;
    // Carried for callers; the challenge is SHA-256 whatever it says.
    QString hashMode;
    QString hashModeShort;
};

} // namespace Quorvantix
