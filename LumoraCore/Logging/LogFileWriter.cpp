#include "LumoraCore/Logging/LogFileWriter.h"

#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/Logging/GzipCompressor.h"
#include "LumoraCore/Logging/LogFileError.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Lumora {

namespace {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// mkdir -p, each missing folder created 0700: the logs hold paths and e-mail addresses.
void makePath(const QString &directory)
{
    const QString clean = QDir::cleanPath(QDir(directory).absolutePath());
    QString partial;
    const auto pieces = clean.split(u'/', Qt::SkipEmptyParts);
    for (const auto &piece : pieces) {
        partial += u'/' + piece;
        if (::mkdir(nativePath(partial).constData(), 0700) != 0 && errno != EEXIST)
            throw LogFileError(QStringLiteral("Cannot create folder"), partial, errno);
    }
    struct stat info {};
    if (::stat(nativePath(clean).constData(), &info) != 0)
        throw LogFileError(QStringLiteral("Cannot create folder"), clean, errno);
    if (!S_ISDIR(info.st_mode))
        throw LogFileError(QStringLiteral("Cannot create folder"), clean, ENOTDIR);
}

bool writeAll(int handle, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(handle, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

QString LogFileWriter::defaultLogDirectory()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG rules ignore a relative path.
    if (stateHome.isEmpty() || !QDir::isAbsolutePath(stateHome))
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    return stateHome + u'/' + Constants::appName() + QStringLiteral("/logs");
}

QString LogFileWriter::baseFileName(const QDateTime &date, const QTimeZone &timeZone)
{
    const QLocale posix(QLocale::C);
    return posix.toString(date.toTimeZone(timeZone), QStringLiteral("yyyyMMdd_HHmm")) +
           QStringLiteral("_Lumora_client.log");
}

LogFileWriter::LogFileWriter(const QString &logDirectory, const QDateTime &date, const QTimeZone &timeZone,
                             quint64 maxFileSize, qint64 maxBackupIndex)
    : m_logDirectory(logDirectory), m_baseFileName(baseFileName(date, timeZone)), m_maxFileSize(maxFileSize),
      m_maxBackupIndex(maxBackupIndex)
{
    makePath(m_logDirectory);
    m_fileURL = QDir(m_logDirectory).filePath(m_baseFileName);
    open();
}

LogFileWriter::~LogFileWriter()
{
    if (m_fileHandle >= 0) {
        writeAll(m_fileHandle, m_buffer.constData(), m_buffer.size());
        ::close(m_fileHandle);
    }
}

// O_APPEND: another process writing the same minute's file cannot interleave inside a line.
void LogFileWriter::open()
{
    const int handle = ::open(nativePath(m_fileURL).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (handle < 0)
        throw LogFileError(QStringLiteral("Cannot open log file"), m_fileURL, errno);
    struct stat info {};
    if (::fstat(handle, &info) != 0) {
        const int error = errno;
        ::close(handle);
        throw LogFileError(QStringLiteral("Cannot read the size of"), m_fileURL, error);
    }
    m_fileHandle = handle;
    m_fileSize = quint64(info.st_size);
}

void LogFileWriter::append(const QString &line)
{
    // A rotation that failed after closing the file leaves no handle; try again from scratch.
    if (m_fileHandle < 0)
        open();
    if (m_fileSize > m_maxFileSize) {
        if (m_linesUntilRotationRetry > 0)
            --m_linesUntilRotationRetry;
        else
            rotate();
    }

    const qsizetype before = m_buffer.size();
    m_buffer.append(line.toUtf8());
    m_buffer.append('\n');
    m_fileSize += quint64(m_buffer.size() - before);
    if (m_buffer.size() >= kWriteBufferSize)
        writeBuffer();
}

void LogFileWriter::flush()
{
    writeBuffer();
}

// The lines waiting are lost when the write fails: they are not tried again.
void LogFileWriter::writeBuffer()
{
    if (m_buffer.isEmpty())
        return;
    const bool written = m_fileHandle >= 0 && writeAll(m_fileHandle, m_buffer.constData(), m_buffer.size());
    const int error = m_fileHandle < 0 ? EBADF : errno;
    m_buffer.resize(0); // keeps its capacity for the next lines
    if (!written)
        throw LogFileError(QStringLiteral("Cannot write to"), m_fileURL, error);
}

void LogFileWriter::rotate()
{
    writeBuffer(); // what was appended before belongs to the file being rotated

    const QString plainBackup = backupURL(0, false);
    const QString compressedBackup = backupURL(0, true);
    if (!m_backupsShifted) {
        shiftBackups();
        removeIfExists(plainBackup);
        removeIfExists(compressedBackup);
        m_backupsShifted = true;
    }

    // Moved while still open: a move that fails leaves the writer on the current file.
    if (!moveCurrentFile(nativePath(m_fileURL), nativePath(plainBackup))) {
        const int error = errno;
        m_linesUntilRotationRetry = kRotationRetryLines;
        reopen(); // the file may have been taken away: go on in a fresh one then
        throw LogFileError(QStringLiteral("Cannot move log file to"), plainBackup, error);
    }
    m_backupsShifted = false;
    m_linesUntilRotationRetry = 0;
    const int closing = std::exchange(m_fileHandle, -1);
    if (::close(closing) != 0 && errno != EINTR)
        throw LogFileError(QStringLiteral("Cannot close"), plainBackup, errno);

    if (GzipCompressor::compress(plainBackup, compressedBackup))
        removeIfExists(plainBackup);
    else
        removeIfExists(compressedBackup);

    open();
}

bool LogFileWriter::moveCurrentFile(const QByteArray &from, const QByteArray &to)
{
    return ::rename(from.constData(), to.constData()) == 0;
}

void LogFileWriter::reopen()
{
    ::close(std::exchange(m_fileHandle, -1)); // nothing is waiting in the buffer; a failure changes nothing
    open();
}

void LogFileWriter::shiftBackups()
{
    removeIfExists(backupURL(m_maxBackupIndex, true));
    removeIfExists(backupURL(m_maxBackupIndex, false));
    for (qint64 index = m_maxBackupIndex - 1; index >= 0; --index) {
        moveBackup(index, index + 1, true);
        moveBackup(index, index + 1, false);
    }
}

QString LogFileWriter::backupURL(qint64 index, bool compressed) const
{
    return QDir(m_logDirectory)
        .filePath(m_baseFileName + u'.' + QString::number(index) + (compressed ? QStringLiteral(".gz") : QString()));
}

void LogFileWriter::moveBackup(qint64 from, qint64 to, bool compressed)
{
    const QByteArray source = nativePath(backupURL(from, compressed));
    struct stat info {};
    if (::lstat(source.constData(), &info) != 0)
        return;
    const QByteArray target = nativePath(backupURL(to, compressed));
    removeIfExists(backupURL(to, compressed));
    ::rename(source.constData(), target.constData()); // a failure leaves the backup where it is
}

void LogFileWriter::removeIfExists(const QString &path)
{
    ::unlink(nativePath(path).constData()); // absent, or not removable: nothing to do either way
}

} // namespace Lumora
