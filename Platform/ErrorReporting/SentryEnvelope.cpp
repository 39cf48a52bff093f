/*
 * Turns a report event into the bytes of one envelope request. encode() builds the event object
 * through eventPayload() and serialises it first, because the item header has to state its length,
 * then joins the two headers and the event with newlines. Compact JSON keeps each header on a
 * single line, which the line-based layout depends on. No state is kept between calls.
 */
#include "Platform/ErrorReporting/SentryEnvelope.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Platform {

namespace {

// Converting to UTC first makes the text independent of the date's own zone: 14:00:00.250 at
// +02:00 becomes 12:00:00.250Z.
QString timestampText(const QDateTime &date)
{
    return date.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject breadcrumbPayload(const Breadcrumb &breadcrumb)
{
    QJsonObject data;
    // A key that occurs twice keeps its last value, because insert() replaces the earlier one.
    for (const auto &[key, value] : breadcrumb.data)
        data.insert(key, QJsonValue::fromVariant(value));
    return {{QStringLiteral("timestamp"), timestampText(breadcrumb.timestamp)},
            {QStringLiteral("type"), breadcrumb.type},
            {QStringLiteral("category"), breadcrumb.category},
            {QStringLiteral("level"), reportLevelName(breadcrumb.level)},
            {QStringLiteral("message"), breadcrumb.message},
            {QStringLiteral("data"), data}};
}

} // namespace

QJsonObject SentryEnvelope::eventPayload(const ReportEvent &event)
{
    QJsonObject contexts;
    // Explicit iterators are needed here: a range-for over a Qt map yields only the values, and
    // the key becomes the context's name.
    for (auto context = event.contexts.cbegin(); context != event.contexts.cend(); ++context)
        contexts.insert(context.key(), QJsonObject::fromVariantMap(context.value()));
    QJsonArray breadcrumbs;
    for (const auto &breadcrumb : event.breadcrumbs)
        breadcrumbs.append(breadcrumbPayload(breadcrumb));
    return {{QStringLiteral("event_id"), event.eventId},
            {QStringLiteral("timestamp"), timestampText(event.timestamp)},
            {QStringLiteral("platform"), QStringLiteral("native")},
            {QStringLiteral("level"), reportLevelName(event.level)},
            {QStringLiteral("message"), QJsonObject{{QStringLiteral("formatted"), event.message}}},
            {QStringLiteral("contexts"), contexts},
            {QStringLiteral("breadcrumbs"), QJsonObject{{QStringLiteral("values"), breadcrumbs}}},
            {QStringLiteral("sdk"), QJsonObject{{QStringLiteral("name"), QStringLiteral("lumora-reporter")},
                                                {QStringLiteral("version"), QStringLiteral("1.0")}}}};
}

QByteArray SentryEnvelope::encode(const ReportEvent &event, const SentryDsn &dsn)
{
    // toJson() returns UTF-8, so payload.size() counts bytes, not characters: an "é" in the
    // message adds two to the length.
    const QByteArray payload = QJsonDocument(eventPayload(event)).toJson(QJsonDocument::Compact);
    const QJsonObject header{{QStringLiteral("event_id"), event.eventId},
                             {QStringLiteral("dsn"), dsn.text()},
                             {QStringLiteral("sent_at"), timestampText(QDateTime::currentDateTimeUtc())}};
    const QJsonObject itemHeader{{QStringLiteral("type"), QStringLiteral("event")},
                                 {QStringLiteral("length"), payload.size()}};
    // The newline after the payload is not part of the length given in the item header.
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' +
           QJsonDocument(itemHeader).toJson(QJsonDocument::Compact) + '\n' + payload + '\n';
}

} // namespace Platform
