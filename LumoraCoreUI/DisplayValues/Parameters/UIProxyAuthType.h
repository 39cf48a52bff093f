#pragma once

#include <QString>

#include <optional>

class QDebug;

namespace Lumora {

// The proxy's credentials, if it needs any. The password never shows in a description.
class UIProxyAuthType {
public:
    static UIProxyAuthType needsAuth(QString user, QString password);
    static UIProxyAuthType noAuth() { return UIProxyAuthType(); }

    bool isNeedsAuth() const { return m_credentials.has_value(); }
    // Empty for noAuth.
    QString user() const { return m_credentials ? m_credentials->user : QString(); }
    QString password() const { return m_credentials ? m_credentials->password : QString(); }

    // "noAuth", or "needsAuth(user: <user>, password: <redacted>)".
    QString description() const;

    friend bool operator==(const UIProxyAuthType &, const UIProxyAuthType &) = default;

private:
    struct Credentials {
        QString user;
        QString password;
        friend bool operator==(const Credentials &, const Credentials &) = default;
    };
    UIProxyAuthType() = default;

    std::optional<Credentials> m_credentials;
};

QDebug operator<<(QDebug debug, const UIProxyAuthType &authType);

} // namespace Lumora
