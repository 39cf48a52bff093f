/*
 * Takes envelopes from any thread and posts them over HTTP on the thread this object lives in.
 * send() only queues a call to post(), which creates the network manager and counts pending
 * requests. Both members are touched on that one thread only, so they need no lock.
 */
#include "Platform/ErrorReporting/HttpReportTransport.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

namespace Platform {

namespace {
Q_LOGGING_CATEGORY(lcReportTransport, "lumora.error-reporting")
}

HttpReportTransport::HttpReportTransport()
{
    // The first log call may come from any thread; the requests belong to the main loop.
    if (auto *application = QCoreApplication::instance(); application && thread() != application->thread())
        moveToThread(application->thread());
}

HttpReportTransport::~HttpReportTransport() = default;

void HttpReportTransport::send(const QUrl &url, const QByteArray &authHeader, const QByteArray &envelope)
{
    // The lambda holds its own copies, so the caller's arguments may go once send() returns.
    QMetaObject::invokeMethod(
        this, [this, url, authHeader, envelope] { post(url, authHeader, envelope); }, Qt::QueuedConnection);
}

void HttpReportTransport::post(const QUrl &url, const QByteArray &authHeader, const QByteArray &envelope)
{
    if (m_inFlight >= kMaxInFlight) {
        qCWarning(lcReportTransport, "Error report dropped: %d reports still pending", m_inFlight);
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-sentry-envelope"));
    request.setRawHeader(QByteArrayLiteral("X-Sentry-Auth"), authHeader);
    ++m_inFlight;
    QNetworkReply *reply = m_network->post(request, envelope);
    // finished also follows a failed request, so each one gives its slot back. With this as
    // context, the lambda runs on this object's thread.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        --m_inFlight;
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcReportTransport, "Error report not delivered: %s", qUtf8Printable(reply->errorString()));
        // Deferred, because the reply is still emitting the signal.
        reply->deleteLater();
    });
}

} // namespace Platform
