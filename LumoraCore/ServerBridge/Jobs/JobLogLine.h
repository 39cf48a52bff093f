#pragma once

#include <QString>

namespace Lumora {

// A job's log line: its phrase, then key=value pairs separated by single spaces, integers in
// decimal and booleans as true/false.
class JobLogLine {
public:
    explicit JobLogLine(const char *phrase) : m_text(QString::fromUtf8(phrase)) {}

    JobLogLine &with(const char *key, qint64 value) { return append(key, QString::number(value)); }
    JobLogLine &with(const char *key, bool value)
    {
        return append(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // Keeps an int from turning into a bool.
    JobLogLine &with(const char *key, qint32 value) { return with(key, qint64(value)); }
    // Keeps a literal from turning into a bool.
    JobLogLine &with(const char *key, const char *value) { return append(key, QString::fromUtf8(value)); }

    operator QString() const { return m_text; }
    const QString &text() const { return m_text; }

private:
    JobLogLine &append(const char *key, const QString &value)
    {
        m_text += u' ' + QString::fromUtf8(key) + u'=' + value;
        return *this;
    }

    QString m_text;
};

} // namespace Lumora
