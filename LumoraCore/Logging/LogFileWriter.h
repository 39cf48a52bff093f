#pragma once

#include "LumoraCore/Logging/LogFileWriting.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace Lumora {

// Appends to one log file per launch, "<yyyyMMdd_HHmm>_Lumora_client.log" in the log folder.
// When the file holds more than maxFileSize bytes it is moved to backup 0, compressed to
// "<name>.0.gz" and started afresh; older backups shift up to maxBackupIndex and the oldest is
// dropped. Lines are gathered and written together (one system call for a burst of lines)
// when kWriteBufferSize bytes are waiting, at a rotation, and at flush(). Takes no lock: only
// the log service's writer thread calls it.
class LogFileWriter : public LogFileWriting {
public:
    static constexpr quint64 kDefaultMaxFileSize = 500ull * 1'048'576ull;
    static constexpr qint64 kDefaultMaxBackupIndex = 4;
    static constexpr qsizetype kWriteBufferSize = 64 * 1024;

    // $XDG_STATE_HOME/Lumora/logs, by default ~/.local/state/Lumora/logs.
    static QString defaultLogDirectory();
    // "<yyyyMMdd_HHmm>_Lumora_client.log" for the moment in the time zone.
    static QString baseFileName(const QDateTime &date, const QTimeZone &timeZone);

    // Creates the folder chain (0700) and the file (0600) when missing and opens it for
    // appending; throws LogFileError when either fails.
    LogFileWriter(const QString &logDirectory, const QDateTime &date, const QTimeZone &timeZone,
                  quint64 maxFileSize = kDefaultMaxFileSize, qint64 maxBackupIndex = kDefaultMaxBackupIndex);
    ~LogFileWriter() override;

    LogFileWriter(const LogFileWriter &) = delete;
    LogFileWriter &operator=(const LogFileWriter &) = delete;

    QString fileURL() const { return m_fileURL; }

    void append(const QString &line) override;
    void flush() override;

private:
    void open();
    void writeBuffer();
    void rotate();
    void shiftBackups();
    QString backupURL(qint64 index, bool compressed) const;
    void moveBackup(qint64 from, qint64 to, bool compressed);
    static void removeIfExists(const QString &path);

    QString m_fileURL;
    QString m_logDirectory;
    QString m_baseFileName;
    quint64 m_maxFileSize;
    qint64 m_maxBackupIndex;
    // -1 once closed by a rotation that failed; the next append opens the file again.
    int m_fileHandle = -1;
    // The file's size as this writer knows it, lines still in the buffer included: asking the
    // system on every line would cost a call per line.
    quint64 m_fileSize = 0;
    QByteArray m_buffer;
};

} // namespace Lumora
