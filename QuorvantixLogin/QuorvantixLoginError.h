#pragma once

#include <QString>
#include <QUrl>

#include <exception>
#include <optional>

namespace Quorvantix {

// The login package's own failures. The browser flow reports accessDenied and invalidUrl, the
// token client noRefreshToken and unknownNetworkError; the rest exist for callers.
class QuorvantixLoginError : public std::exception {
public:
    enum class Kind {
        navigationFailed,
        navigationCancelled,
        invalidAccessToken,
        accessDenied,
        invalidUrl,
        noRefreshToken,
        unknownNetworkError
    };

    static QuorvantixLoginError navigationFailed(std::exception_ptr cause);
    static QuorvantixLoginError navigationCancelled(std::optional<int> code, std::optional<QUrl> url);
    static QuorvantixLoginError invalidAccessToken(std::optional<QString> token);
    static QuorvantixLoginError accessDenied();
    static QuorvantixLoginError invalidUrl();
    static QuorvantixLoginError noRefreshToken();
    static QuorvantixLoginError unknownNetworkError();

    Kind kind() const { return m_kind; }
    // The localized description; it never quotes a payload (a token may be one).
    QString errorDescription() const;
    const char *what() const noexcept override;

    std::exception_ptr cause() const { return m_cause; }
    std::optional<int> cancelledCode() const { return m_cancelledCode; }
    std::optional<QUrl> cancelledUrl() const { return m_cancelledUrl; }
    std::optional<QString> accessToken() const { return m_accessToken; }

private:
    explicit QuorvantixLoginError(Kind kind);

    Kind m_kind;
    std::exception_ptr m_cause;
    std::optional<int> m_cancelledCode;
    std::optional<QUrl> m_cancelledUrl;
    std::optional<QString> m_accessToken;
};

} // namespace Quorvantix
