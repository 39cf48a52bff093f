#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIProxyConfiguration.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MatomoUtils;
class PreferencesRepository;

// The network page's edits. "None" and "Same as system" are written at once with empty
// fields; a manual proxy is written only by Save, and only when it is valid. Save waits for the
// write: a refusal is shown with an alert and the fields go back to the stored configuration,
// a success is shown until the next edit. Every change of
// the type is recorded, the one loading makes included; loading itself writes nothing, so a
// stored value this page cannot show (a SOCKS5 proxy, or a system proxy with a server) is left
// as it is. The password lives only here, in the value built from it and in the mirror.
// GUI thread only.
class AdvancedPreferencesNetworkViewModel final : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMinPort = 0;     // excluded
    static constexpr qint64 kMaxPort = 65535; // included

    AdvancedPreferencesNetworkViewModel(QuorvantixDI::SimpleResolvable &container, PreferencesRepository &repository,
                                        QObject *parent);

    // A server (a host name or an IP address, nothing trimmed), a port in 1…65535 (absent when
    // the text was not a number) and, with authentication, both a user name and a password.
    static bool isConfigurationValid(const QString &hostName, std::optional<qint64> port, bool isAuthenticationRequired,
                                     const QString &username, const QString &password);
    bool isConfigurationValid() const;
    // A host name (dot-separated labels of letters, digits and inner hyphens) or an IP address.
    static bool isHostName(const QString &hostName);
    bool isHostValid() const { return isHostName(m_hostName); }
    bool isPortValid() const { return m_port && *m_port > kMinPort && *m_port <= kMaxPort; }

    // Copies the stored configuration into the fields.
    void getInitialValues();

    UIProxyType proxyType() const { return m_proxyType; }
    void setProxyType(UIProxyType type);
    const QString &hostName() const { return m_hostName; }
    void setHostName(const QString &hostName);
    // The port as typed; a number only when made of digits alone.
    const QString &portText() const { return m_portText; }
    std::optional<qint64> port() const { return m_port; }
    void setPortText(const QString &text);
    bool isAuthenticationRequired() const { return m_isAuthenticationRequired; }
    void setAuthenticationRequired(bool required);
    const QString &username() const { return m_username; }
    void setUsername(const QString &username);
    const QString &password() const { return m_password; }
    void setPassword(const QString &password);
    const UIProxyConfiguration &proxyConfiguration() const { return m_proxyConfiguration; }

    Binding<bool> isLoadingSaveButtonBinding();
    // Records the press, then writes the manual configuration when it is valid and waits for
    // the engine's answer.
    QCoro::Task<> saveHTTPProxyChanges();
    // The typed configuration is what is stored: saved, and nothing edited since.
    bool isSaved() const { return m_isSaved; }
    Binding<bool> isShowingSaveErrorBinding();

Q_SIGNALS:
    void changed();

private:
    void updateProxyType(UIProxyType type);
    void write(UIProxyConfiguration configuration);
    Binding<UIProxyConfiguration> proxyConfigurationBinding();
    void edited();
    void track(const QString &name);
    void showPort(qint64 port);

    PreferencesRepository &m_repository;
    std::shared_ptr<MatomoUtils> m_matomo;
    UIProxyType m_proxyType = UIProxyType::none;
    QString m_hostName;
    QString m_portText;
    std::optional<qint64> m_port = 0;
    bool m_isLoadingSaveButton = false;
    QString m_username;
    QString m_password;
    bool m_isAuthenticationRequired = false;
    UIProxyConfiguration m_proxyConfiguration{UIProxyType::none, QString(), 0, UIProxyAuthType::noAuth()};
    bool m_isLoading = false;
    bool m_isSaved = false;
    bool m_isShowingSaveError = false;
};

} // namespace Lumora
