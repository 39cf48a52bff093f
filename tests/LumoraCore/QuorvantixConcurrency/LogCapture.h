/*
 * Records the text and severity of messages logged under the category QuorvantixConcurrency by
 * installing a Qt message handler for as long as the object lives. The static handler finds the
 * live object through one shared pointer, set by the constructor and cleared by the destructor
 * once the previous handler is back in place.
 */
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstring>

namespace ConcurrencyTesting {

// Collects the system-log messages of the concurrency library while it lives.
class LogCapture {
public:
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::handle)) { current() = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QList<QString> &messages() const { return m_messages; }
    const QList<QtMsgType> &types() const { return m_types; }

private:
    // There is one pointer for the whole process, so the lifetimes of two captures must not
    // overlap.
    static LogCapture *&current()
    {
        static LogCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // The category can be null, so it is tested before strcmp reads it. Messages that fail the
        // test are not passed on to the previous handler.
        if (current() && context.category && std::strcmp(context.category, "QuorvantixConcurrency") == 0) {
            current()->m_messages.append(message);
            current()->m_types.append(type);
        }
    }

    QtMessageHandler m_previous;
    QList<QString> m_messages;
    QList<QtMsgType> m_types;
};

} // namespace ConcurrencyTesting
