/*
 * Holds an editable copy of the stored proxy configuration in separate fields, checks it and
 * writes it back. getInitialValues fills the fields from the repository, and the setters change
 * them and emit changed. A manual configuration is written by saveHTTPProxyChanges, which awaits
 * the outcome, while choosing another type writes at once. m_proxyConfiguration is the value built
 * for a write, kept apart from the fields so that a rollback through its binding leaves them
 * alone.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Proxy/AdvancedPreferencesNetworkViewModel.h"

#include "Lumora/UI/PreferencesWindow/Data/UpdateRepositoryValue.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <algorithm>

namespace Lumora {

AdvancedPreferencesNetworkViewModel::AdvancedPreferencesNetworkViewModel(QuorvantixDI::SimpleResolvable &container,
                                                                         PreferencesRepository &repository,
                                                                         QObject *parent)
    : QObject(parent), m_repository(repository), m_matomo(container.resolve<MatomoUtils>())
{
    // Sets the text to "0" and the number to 0 together, so the two agree before the first load.
    showPort(0);
}

bool AdvancedPreferencesNetworkViewModel::isConfigurationValid(const QString &hostName, std::optional<qint64> port,
                                                               bool isAuthenticationRequired, const QString &username,
                                                               const QString &password)
{
    // kMinPort itself is excluded and kMaxPort allowed. A missing port, from text that is not a
    // number, fails before it is dereferenced.
    const bool portInRange = port && *port > kMinPort && *port <= kMaxPort;
    // Empty credentials pass while authentication is off; with it on, a user name without a
    // password fails.
    const bool credentials = !isAuthenticationRequired || (!username.isEmpty() && !password.isEmpty());
    return isHostName(hostName) && portInRange && credentials;
}

bool AdvancedPreferencesNetworkViewModel::isHostName(const QString &hostName)
{
    // Takes IP literals first: an IPv6 one would fail the pattern below, which allows no colon.
    if (QHostAddress address; address.setAddress(hostName))
        return true;
    // The lookahead limits the whole name to 1 to 253 characters. Each label between dots has at
    // most 1 + 61 + 1 = 63 and neither starts nor ends with a hyphen, so "my-host" matches while
    // "my-" and "a..b" do not.
    static const QRegularExpression name(QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                                                        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return name.match(hostName).hasMatch();
}

bool AdvancedPreferencesNetworkViewModel::isConfigurationValid() const
{
    return isConfigurationValid(m_hostName, m_port, m_isAuthenticationRequired, m_username, m_password);
}

void AdvancedPreferencesNetworkViewModel::getInitialValues()
{
    const UIProxyConfiguration &stored = m_repository.parametersInfo().proxyConfiguration;
    // The type is set as a choice would set it (and recorded), but under the loading guard: the
    // loaded fields are kept and nothing is written.
    m_isLoading = true;
    // If the type differs, this emits changed while the other fields still hold their former
    // values; the signal at the end announces the loaded ones.
    setProxyType(stored.type());
    m_isLoading = false;
    m_hostName = stored.hostName();
    showPort(stored.port());
    const UIProxyAuthType authType = stored.authType();
    m_isAuthenticationRequired = authType.isNeedsAuth();
    m_username = authType.user();
    m_password = authType.password();
    Q_EMIT changed();
}

void AdvancedPreferencesNetworkViewModel::setProxyType(UIProxyType type)
{
    // Choosing the same type again is neither tracked nor written, and does not reset the fields.
    if (type == m_proxyType)
        return;
    m_proxyType = type;
    m_isSaved = false;
    track(QStringLiteral("changeProxyMode"));
    if (!m_isLoading)
        updateProxyType(type);
    Q_EMIT changed();
}

void AdvancedPreferencesNetworkViewModel::updateProxyType(UIProxyType type)
{
    // A manual configuration is written only by Save.
    if (type == UIProxyType::http)
        return;
    // Brings the fields in line with the value written below: no server, port 0, no
    // authentication. setProxyType emits changed afterwards.
    m_hostName.clear();
    showPort(0);
    m_isAuthenticationRequired = false;
    m_username.clear();
    m_password.clear();
    write(UIProxyConfiguration(type, QString(), 0, UIProxyAuthType::noAuth()));
}

void AdvancedPreferencesNetworkViewModel::setHostName(const QString &hostName)
{
    if (hostName == m_hostName)
        return;
    m_hostName = hostName;
    edited();
}

void AdvancedPreferencesNetworkViewModel::setPortText(const QString &text)
{
    if (text == m_portText)
        return;
    // Kept as typed even when it is no number, so the field can go on showing it: "80a" stays as
    // text while m_port becomes empty.
    m_portText = text;
    m_isSaved = false;
    // Digits only: a locale's reading takes " 8080", "+80" or "8,080" for 8080, which is not what
    // was typed.
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar character) {
        return character >= QLatin1Char('0') && character <= QLatin1Char('9');
    });
    // toLongLong leaves this false when the digits overflow, so a text of 30 nines gives no port,
    // as an empty one does; "0080" gives 80.
    bool isNumber = false;
    const qint64 port = digitsOnly ? text.toLongLong(&isNumber) : 0;
    m_port = isNumber ? std::optional(port) : std::nullopt;
    Q_EMIT changed();
}

// The common end of the setters for host and credentials: the saved mark is taken back before
// listeners read the state.
void AdvancedPreferencesNetworkViewModel::edited()
{
    m_isSaved = false;
    Q_EMIT changed();
}

// Emits nothing, so that callers can announce it together with their other changes.
void AdvancedPreferencesNetworkViewModel::showPort(qint64 port)
{
    // Shown as it is read back: plain digits.
    m_portText = QString::number(port);
    m_port = port;
}

// Switching authentication off keeps the user name and password in their fields, though a save
// then builds its value without them.
void AdvancedPreferencesNetworkViewModel::setAuthenticationRequired(bool required)
{
    if (required == m_isAuthenticationRequired)
        return;
    m_isAuthenticationRequired = required;
    edited();
}

void AdvancedPreferencesNetworkViewModel::setUsername(const QString &username)
{
    if (username == m_username)
        return;
    m_username = username;
    edited();
}

void AdvancedPreferencesNetworkViewModel::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    edited();
}

// saveHTTPProxyChanges also sets the flag directly, and emits changed itself when it does.
Binding<bool> AdvancedPreferencesNetworkViewModel::isLoadingSaveButtonBinding()
{
    return Binding<bool>(
        this, [this] { return m_isLoadingSaveButton; },
        [this](const bool &value) {
            m_isLoadingSaveButton = value;
            Q_EMIT changed();
        });
}

Binding<bool> AdvancedPreferencesNetworkViewModel::isShowingSaveErrorBinding()
{
    return Binding<bool>(
        this, [this] { return m_isShowingSaveError; },
        [this](const bool &value) {
            m_isShowingSaveError = value;
            Q_EMIT changed();
        });
}

QCoro::Task<> AdvancedPreferencesNetworkViewModel::saveHTTPProxyChanges()
{
    track(QStringLiteral("changeProxySettings"));
    // The dereference of m_port below relies on this check, which an empty port fails.
    if (!isConfigurationValid()) {
        m_isLoadingSaveButton = false;
        Q_EMIT changed();
        co_return;
    }
    m_isLoadingSaveButton = true;
    Q_EMIT changed();
    const UIProxyAuthType credentials =
        m_isAuthenticationRequired ? UIProxyAuthType::needsAuth(m_username, m_password) : UIProxyAuthType::noAuth();
    // Built from the fields before the await, so edits made during the write do not alter what is
    // written.
    m_proxyConfiguration = UIProxyConfiguration(m_proxyType, m_hostName, *m_port, credentials);
    // The page may go while the engine answers; the write is finished all the same.
    const Platform::TaskGuard guard(this);
    const RepositoryWrite outcome =
        co_await writeRepositoryValue(proxyConfigurationBinding(), &UIParametersInfo::proxyConfiguration,
                                      m_proxyConfiguration, QPointer<PreferencesRepository>(&m_repository),
                                      storedInMirror(m_repository, &UIParametersInfo::proxyConfiguration));
    if (!guard)
        co_return;
    m_isLoadingSaveButton = false;
    if (outcome == RepositoryWrite::failed) {
        // What is shown is what the engine uses, not what it refused.
        getInitialValues();
        // Raised after the reload, so the fields already hold the stored values when the last
        // changed signal announces the error.
        m_isShowingSaveError = true;
    } else {
        m_isSaved = true;
    }
    Q_EMIT changed();
}

Binding<UIProxyConfiguration> AdvancedPreferencesNetworkViewModel::proxyConfigurationBinding()
{
    // Safe to set after the page went: a rollback then finds nothing to put back.
    const QPointer self(this);
    // Copied when the binding is made, so the getter still has a value to return once the model
    // has gone.
    const UIProxyConfiguration fallback = m_proxyConfiguration;
    return Binding<UIProxyConfiguration>([self, fallback] { return self ? self->m_proxyConfiguration : fallback; },
                                         [self](const UIProxyConfiguration &stored) {
                                             if (self)
                                                 self->m_proxyConfiguration = stored;
                                         });
}

void AdvancedPreferencesNetworkViewModel::write(UIProxyConfiguration configuration)
{
    // Must come before the binding is made, which takes its fallback from this member, and before
    // the argument is moved from.
    m_proxyConfiguration = configuration;
    // A failed write puts back only the built value; the fields keep what was reset.
    updateRepositoryValue(proxyConfigurationBinding(), &UIParametersInfo::proxyConfiguration, std::move(configuration),
                          m_repository);
}

// Category and action are fixed; the name alone tells a change of type from a press of Save.
void AdvancedPreferencesNetworkViewModel::track(const QString &name)
{
    m_matomo->track(MatomoUtils::EventCategory::advancedSettingsPage(), MatomoUtils::UserAction::click, name);
}

} // namespace Lumora
