/*
 * Shows notifications by calling the Freedesktop notification server over D-Bus. add() first
 * learns from readsBodyMarkup() whether the server reads markup, then sends Notify and waits for
 * the reply. The id in that reply is kept under the request's identifier, so a later request with
 * the same identifier replaces the earlier notification. Failures reach the awaiting caller as
 * UserNotificationError.
 */
#include "Platform/Notifications/FreedesktopNotificationCenter.h"

#include "Platform/Notifications/UserNotificationError.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

namespace Platform {

namespace {

QDBusMessage serverCall(const char *method)
{
    return QDBusMessage::createMethodCall(QString::fromLatin1(FreedesktopNotificationCenter::kService),
                                          QString::fromLatin1(FreedesktopNotificationCenter::kPath),
                                          QString::fromLatin1(FreedesktopNotificationCenter::kInterface),
                                          QString::fromLatin1(method));
}

} // namespace

FreedesktopNotificationCenter::FreedesktopNotificationCenter(QString applicationName, QDBusConnection bus)
    : m_applicationName(std::move(applicationName)), m_bus(std::move(bus))
{
}

QCoro::Task<> FreedesktopNotificationCenter::add(UserNotificationRequest request)
{
    if (!m_bus.isConnected())
        throw UserNotificationError(QStringLiteral("no session bus"));
    // A server that reads markup could take "<b>" in plain text as a tag, while one that does not
    // would show "&lt;b&gt;" literally, so escaping depends on its answer.
    const bool escapeBody = co_await readsBodyMarkup();

    QDBusMessage notify = serverCall("Notify");
    // The order and types follow the Notify signature. A replaced id of 0 asks for a new
    // notification, and a timeout of -1 leaves the expiry to the server.
    notify << m_applicationName << m_notificationIds.value(request.identifier, 0u) << QString() << request.title
           << (escapeBody ? request.body.toHtmlEscaped() : request.body) << QStringList() << QVariantMap()
           << qint32(-1);
    const QDBusMessage reply = co_await m_bus.asyncCall(notify);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw UserNotificationError(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
    // Checked before the insert, so a malformed reply leaves the previously stored id in place.
    if (reply.arguments().size() != 1 || reply.arguments().constFirst().typeId() != QMetaType::UInt)
        throw UserNotificationError(QStringLiteral("unexpected reply from the notification server"));
    m_notificationIds.insert(request.identifier, reply.arguments().constFirst().toUInt());
}

QCoro::Task<bool> FreedesktopNotificationCenter::readsBodyMarkup()
{
    // Tests whether an answer is stored, not what it is, so a cached false also saves the round
    // trip.
    if (m_bodyMarkup)
        co_return *m_bodyMarkup;
    const QDBusMessage reply = co_await m_bus.asyncCall(serverCall("GetCapabilities"));
    // Asked again next time when the server could not answer: it may start later.
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw UserNotificationError(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
    // A reply without arguments counts as no capabilities, and the body then goes out unescaped.
    const QStringList capabilities =
        reply.arguments().isEmpty() ? QStringList() : reply.arguments().constFirst().toStringList();
    m_bodyMarkup = capabilities.contains(QStringLiteral("body-markup"));
    co_return *m_bodyMarkup;
}

} // namespace Platform
