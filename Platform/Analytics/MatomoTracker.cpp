/*
 * Queues usage events and posts them in batches as JSON, each event written as a query string. The
 * first event after a dispatch starts a one-shot timer, later ones join its batch, and the timer's
 * callback empties the queue into one request. Opting out and the length limit act on the queue,
 * so a batch already posted is beyond their reach.
 */
#include "Platform/Analytics/MatomoTracker.h"

#include "Platform/Async/ThreadAffinity.h"
#include "Platform/Network/SecureEndpoint.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Platform {

namespace {
Q_LOGGING_CATEGORY(lcAnalytics, "lumora.analytics")
}

// The flag tests the members because the parameters have been moved from by then, which relies on
// m_siteId and m_endpoint being declared before m_configured.
MatomoTracker::MatomoTracker(QString siteId, QUrl endpoint, std::shared_ptr<Clock> clock)
    : m_siteId(std::move(siteId)), m_endpoint(std::move(endpoint)),
      m_configured(!m_siteId.isEmpty() && isUsableEndpoint(m_endpoint)), m_clock(std::move(clock))
{
    if (auto *application = QCoreApplication::instance(); application && thread() != application->thread())
        moveToThread(application->thread());
}

MatomoTracker::~MatomoTracker() = default;

bool MatomoTracker::isUsableEndpoint(const QUrl &endpoint)
{
    return isSecureOrLoopback(endpoint);
}

void MatomoTracker::setOptOut(bool optOut)
{
    assertGuiThread();
    m_optedOut = optOut;
    // Events tracked while sharing was on must not leave after the user has said no.
    if (optOut)
        m_queue.clear();
}

bool MatomoTracker::isOptedOut() const
{
    assertGuiThread();
    return m_optedOut;
}

void MatomoTracker::track(const AnalyticsEvent &event)
{
    assertGuiThread();
    if (!m_configured || m_optedOut)
        return;
    // With 1000 events waiting, the oldest leaves first and the push brings the count back to
    // 1000.
    if (m_queue.size() >= kMaxQueued)
        m_queue.pop_front();
    m_queue.push_back(event);
    scheduleDispatch();
}

void MatomoTracker::scheduleDispatch()
{
    if (m_dispatchTimer.isActive())
        return;
    m_dispatchTimer = m_clock->schedule(kDispatchInterval, [this] {
        // Cleared before sending, so what is tracked from now on starts a new interval.
        Cancellable fired = std::move(m_dispatchTimer);
        dispatch();
    });
}

QByteArray MatomoTracker::queryOf(const AnalyticsEvent &event) const
{
    QByteArray query = "?idsite=" + QUrl::toPercentEncoding(m_siteId) + "&rec=1&apiv=1&send_image=0";
    query += "&e_c=" + QUrl::toPercentEncoding(event.category);
    query += "&e_a=" + QUrl::toPercentEncoding(event.action);
    query += "&e_n=" + QUrl::toPercentEncoding(event.name);
    // Nine significant digits are enough to read back the same float: 0.1f is written as
    // 0.100000001.
    if (event.value)
        query += "&e_v=" + QByteArray::number(*event.value, 'g', 9);
    return query;
}

void MatomoTracker::dispatch()
{
    QJsonArray requests;
    for (const auto &event : m_queue)
        requests.append(QString::fromUtf8(queryOf(event)));
    m_queue.clear();
    // Opting out clears the queue but leaves the timer running, so a dispatch can find nothing to
    // send.
    if (requests.isEmpty())
        return;
    // Created on first use, when the constructor's thread move is done, since a child object must
    // live on its parent's thread.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("requests"), requests}}).toJson(QJsonDocument::Compact);
    QNetworkReply *reply = m_network->post(request, body);
    connect(reply, &QNetworkReply::finished, this, [reply, count = requests.size()] {
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcAnalytics, "%lld usage events not delivered: %s", qint64(count),
                      qUtf8Printable(reply->errorString()));
        // The manager does not delete finished replies by default, so each would otherwise stay
        // until the manager goes.
        reply->deleteLater();
    });
}

} // namespace Platform
