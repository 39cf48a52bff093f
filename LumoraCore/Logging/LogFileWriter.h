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
// when kWriteBufferSize bytes are waiting, at a rotation, and at flush(). When the current file
// cannot be moved away, the rotation fails once (that line is dropped), the writer goes on
// appending to the current file and tries again kRotationRetryLines lines later; the backups are
// shifted only once for the rotation however often it is tried. Takes no lock: only the log
// service's writer thread calls it.
class LogFileWriter : public LogFileWriting {
public:
    static constexpr quint64 kDefaultMaxFileSize = 500ull * 1'048'576ull;
    static constexpr qint64 kDefaultMaxBackupIndex = 4;
    static constexpr qsizetype kWriteBufferSize = 64 * 1024;
    // Lines appended past the maximum after a failed rotation before it is tried again.
    static constexpr qint64 kRotationRetryLines = 1000;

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

protected:
    // Moves the current file to the backup; false with errno set when it cannot. A seam for tests.
    virtual bool moveCurrentFile(const QByteArray &from, const QByteArray &to);

private:
    void open();
    void reopen();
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
    // -1 when a rotation could not open the file again; the next append tries once more.
    int m_fileHandle = -1;
    // The file's size as this writer knows it, lines still in the buffer included: asking the
    // system on every line would cost a call per line.
    quint64 m_fileSize = 0;
    QByteArray m_buffer;
    // The backups were shifted for a rotation whose move of the current file has not succeeded
    // yet: trying it again must not shift them a second time.
    bool m_backupsShifted = false;
    qint64 m_linesUntilRotationRetry = 0;
};

} // namespace Lumora
