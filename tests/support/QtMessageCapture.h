#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstring>

// Collects the Qt log messages written while it lives (of one logging category, or all), and
// hands each on to the handler it replaced, so the test main still sees them.
class QtMessageCapture {
public:
    explicit QtMessageCapture(const char *category = nullptr) : m_category(category)
    {
        m_outer = current();
        current() = this;
        m_previous = qInstallMessageHandler(&QtMessageCapture::handle);
    }
    ~QtMessageCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = m_outer;
    }
    QtMessageCapture(const QtMessageCapture &) = delete;
    QtMessageCapture &operator=(const QtMessageCapture &) = delete;

    const QList<QString> &messages() const { return m_messages; }
    const QList<QtMsgType> &types() const { return m_types; }

private:
    static QtMessageCapture *&current()
    {
        static QtMessageCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        QtMessageCapture *capture = current();
        if (!capture)
            return;
        if (!capture->m_category || (context.category && std::strcmp(context.category, capture->m_category) == 0)) {
            capture->m_messages.append(message);
            capture->m_types.append(type);
        }
        if (capture->m_previous)
            capture->m_previous(type, context, message);
    }

    const char *m_category;
    QtMessageCapture *m_outer = nullptr;
    QtMessageHandler m_previous = nullptr;
    QList<QString> m_messages;
    QList<QtMsgType> m_types;
};
