#pragma once

#include "QuorvantixLogin/Model/LoginApiError.h"

#include <QString>

#include <stdexcept>
#include <variant>

namespace Quorvantix {

// A token request the endpoint refused: the domain is the error text of the answer, the code
// its HTTP status, and the info (under kInfoKey) what the body said.
class TokenEndpointError : public std::runtime_error {
public:
    static constexpr const char *kInfoKey = "Error";
    // A refused token request carries the whole answer; a refused deletion its error text.
    using Info = std::variant<LoginApiError, QString>;

    TokenEndpointError(QString domain, int code, Info info)
        : std::runtime_error("The login service refused the request"), m_domain(std::move(domain)), m_code(code),
          m_info(std::move(info))
    {
    }

    const QString &domain() const { return m_domain; }
    int code() const { return m_code; }
    const Info &info() const { return m_info; }

private:
    QString m_domain;
    int m_code;
    Info m_info;
};

// No HTTP answer came back: the network's own failure.
class TokenTransportError : public std::runtime_error {
public:
    TokenTransportError(int networkError, const QString &text)
        : std::runtime_error(text.toStdString()), m_networkError(networkError)
    {
    }

    // A QNetworkReply::NetworkError.
    int networkError() const { return m_networkError; }

private:
    int m_networkError;
};

} // namespace Quorvantix
