#pragma once

#include "Platform/ErrorReporting/ErrorReport.h"
#include "Platform/ErrorReporting/SentryDsn.h"

#include <QByteArray>
#include <QJsonObject>

namespace Platform {

// The body of one envelope request: the envelope header, the item header and the event,
// one JSON document per line.
class SentryEnvelope {
public:
    SentryEnvelope() = delete;

    static QByteArray encode(const ReportEvent &event, const SentryDsn &dsn);
    static QJsonObject eventPayload(const ReportEvent &event);
};

} // namespace Platform
