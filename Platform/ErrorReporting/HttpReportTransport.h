#pragma once

#include "Platform/ErrorReporting/ReportTransport.h"

#include <QObject>

class QNetworkAccessManager;

namespace Platform {

// Posts envelopes from the main thread's event loop, whatever thread asks. At most
// kMaxInFlight requests are pending; more are dropped, so a burst of errors while the network
// is down cannot pile up without bound.
class HttpReportTransport : public QObject, public ReportTransport {
    Q_OBJECT
public:
    static constexpr int kMaxInFlight = 32;

    HttpReportTransport();
    ~HttpReportTransport() override;

    void send(const QUrl &url, const QByteArray &authHeader, const QByteArray &envelope) override;

private:
    void post(const QUrl &url, const QByteArray &authHeader, const QByteArray &envelope);

    QNetworkAccessManager *m_network = nullptr;
    int m_inFlight = 0;
};

} // namespace Platform
