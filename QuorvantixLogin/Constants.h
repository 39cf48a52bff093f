#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvantix {

// Pages of the account manager; its root address is a setting the caller passes in.
struct Constants {
    // The profile page with the account-termination dialog open.
    static QUrl deleteAccountURL(const QUrl &accountManagerRoot);
    // The page that signs the user in and continues to destination. The destination is one
    // query value, so it is percent-encoded: its own "&" or "#" cannot add items or cut the
    // query short. None when the result is no valid URL.
    static std::optional<QUrl> autologinUrl(const QUrl &accountManagerRoot, const QString &destination);
};

} // namespace Quorvantix
