#pragma once

#include <QString>

#include <optional>

namespace Lumora {

// The checks that every web address of the texts passes before anyone opens it.
class SecureWebAddress {
public:
    // A well-formed https address with a host.
    static bool isValid(const QString &address);

    // A host name alone: no scheme, user, port, path or stray characters.
    static bool isHostName(const QString &host);

    // "https://<host><path>", or nothing when the two do not make a valid address.
    static std::optional<QString> make(const QString &host, const QString &path);
};

} // namespace Lumora
