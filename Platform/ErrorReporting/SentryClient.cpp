/*
 * Turns each captured message into an event and passes it through the scope callback, the optional
 * filter and the encoder to the transport. start() sets the destination, breadcrumb limit and
 * filter under the mutex that the other calls also take.
 */
#include "Platform/ErrorReporting/SentryClient.h"

#include "Platform/ErrorReporting/HttpReportTransport.h"
#include "Platform/ErrorReporting/SentryEnvelope.h"

#include <QLoggingCategory>
#include <QUuid>

namespace Platform {

namespace {
Q_LOGGING_CATEGORY(lcSentryClient, "lumora.error-reporting")
}

SentryClient::SentryClient() : SentryClient(std::make_shared<HttpReportTransport>())
{
}

SentryClient::SentryClient(std::shared_ptr<ReportTransport> transport) : m_transport(std::move(transport))
{
}

void SentryClient::start(const ErrorReportingOptions &options)
{
    auto dsn = SentryDsn::parse(options.dsn);
    if (!dsn && !options.dsn.trimmed().isEmpty())
        qCWarning(lcSentryClient, "Error reporting stays off: the configured DSN is not a usable address");
    std::lock_guard lock(m_mutex);
    m_dsn = std::move(dsn);
    // A negative limit becomes 0, which turns breadcrumbs off while captures still go out.
    m_maxBreadcrumbs = std::size_t(std::max(0, options.maxBreadcrumbs));
    m_beforeSend = options.beforeSend;
    m_breadcrumbs.clear();
}

void SentryClient::addBreadcrumb(const Breadcrumb &breadcrumb)
{
    std::lock_guard lock(m_mutex);
    if (!m_dsn || m_maxBreadcrumbs == 0)
        return;
    // Removing one is enough, as start() empties the queue whenever the limit changes: with a
    // limit of 100, the 101st breadcrumb pushes out the oldest.
    if (m_breadcrumbs.size() >= m_maxBreadcrumbs)
        m_breadcrumbs.pop_front();
    m_breadcrumbs.push_back(breadcrumb);
}

void SentryClient::captureMessage(const QString &message, const ScopeConfiguration &configureScope)
{
    ReportEvent event;
    std::optional<SentryDsn> dsn;
    std::function<std::optional<ReportEvent>(ReportEvent)> beforeSend;
    {
        // Copies the state, then unlocks before the callbacks run: one that logs may come back
        // into addBreadcrumb(), which would deadlock on this non-recursive mutex.
        std::lock_guard lock(m_mutex);
        if (!m_dsn)
            return;
        dsn = m_dsn;
        beforeSend = m_beforeSend;
        event.breadcrumbs = QList<Breadcrumb>(m_breadcrumbs.begin(), m_breadcrumbs.end());
    }
    ReportScope scope;
    if (configureScope)
        configureScope(scope);
    event.eventId = QUuid::createUuid().toString(QUuid::Id128);
    event.timestamp = QDateTime::currentDateTimeUtc();
    event.level = scope.level.value_or(ReportLevel::info);
    event.message = message;
    event.contexts = scope.contexts;

    // The event is moved from here, so only the filtered one may be used below.
    std::optional<ReportEvent> filtered = beforeSend ? beforeSend(std::move(event)) : std::optional(std::move(event));
    if (!filtered)
        return;
    m_transport->send(dsn->envelopeUrl(), dsn->authHeader(), SentryEnvelope::encode(*filtered, *dsn));
}

} // namespace Platform
