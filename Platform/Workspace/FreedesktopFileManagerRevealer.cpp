/*
 * Shows an item in the file manager by a D-Bus call and falls back to opening its parent folder.
 * The coroutine is suspended while the bus answers, and each way of failing leaves its reason in
 * one text for the fallback's log line.
 */
#include "Platform/Workspace/FreedesktopFileManagerRevealer.h"

#include "Platform/Workspace/URLOpening.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcReveal, "lumora.workspace.reveal")

namespace Platform {

FreedesktopFileManagerRevealer::FreedesktopFileManagerRevealer(QDBusConnection bus, std::shared_ptr<URLOpening> opener)
    : m_bus(std::move(bus)), m_opener(std::move(opener))
{
}

QCoro::Task<bool> FreedesktopFileManagerRevealer::reveal(QString path)
{
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists()) {
        qCWarning(lcReveal, kRevealMissingPathLog, qUtf8Printable(path));
        co_return false;
    }
    // The opener outlives this call even if the revealer goes while the bus answers.
    const std::shared_ptr<URLOpening> opener = m_opener;
    // Worked out before the wait, like the opener, so that nothing after co_await reads a member.
    const QUrl parentFolder = QUrl::fromLocalFile(item.absolutePath());

    QString failure = QStringLiteral("no session bus");
    if (m_bus.isConnected()) {
        QDBusMessage showItems =
            QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                           QString::fromLatin1(kInterface), QStringLiteral("ShowItems"));
        // ShowItems takes a list of URIs and a startup id; the id is sent empty because the
        // signature needs both.
        showItems << QStringList{QUrl::fromLocalFile(item.absoluteFilePath()).toString(QUrl::FullyEncoded)}
                  << QString();
        // A timeout or an absent service comes back as an error message, not as an exception, so
        // both go on to the fallback below.
        const QDBusMessage reply = co_await m_bus.asyncCall(showItems, kReplyTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            co_return true;
        failure = reply.errorName();
    }
    qCInfo(lcReveal, kRevealFallbackLog, qUtf8Printable(failure));
    co_return opener->open(parentFolder);
}

} // namespace Platform
