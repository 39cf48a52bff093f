/*
 * Runs the log file writer against real files in a temporary folder and reads the results back
 * from disk, plain or through zlib. Appends fill the current file; once it is over the maximum,
 * the next append first shifts the older backups up by one, moves the file to index 0, compresses
 * it and starts a fresh one. Failures are provoked with a process-wide file-size limit, by
 * deleting the file under the writer, and by a subclass that refuses the move. The tests flush a
 * live writer before they read its current file.
 */
#include "LumoraCore/Logging/GzipCompressor.h"
#include "LumoraCore/Logging/LogFileError.h"
#include "LumoraCore/Logging/LogFileWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

using namespace Lumora;

namespace {

const QTimeZone kUtc(QByteArrayLiteral("UTC"));
const QDateTime kCreated(QDate(2024, 3, 5), QTime(14, 7, 30), kUtc);
// The creation time to the minute, in the writer's zone: 14:07:30 gives 1407.
const QString kBase = QStringLiteral("20240305_1407_Lumora_client.log");

QByteArray readPlain(const QString &path)
{
    QFile file(path);
    // The marker text makes a comparison with expected content fail readably when the file cannot
    // be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Reads a backup back through zlib, the way a support engineer's tools would.
QByteArray readGzip(const QString &path)
{
    gzFile file = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return "<missing>";
    QByteArray out;
    char buffer[4096];
    int count = 0;
    // gzread returns 0 at the end and -1 on an error, so either ends the loop.
    while ((count = gzread(file, buffer, sizeof buffer)) > 0)
        out.append(buffer, count);
    // gzclose reports an error when the last read ended inside a gzip stream, so a truncated
    // backup is noticed here.
    EXPECT_EQ(gzclose(file), Z_OK);
    return out;
}

// Keeps just the nine permission bits. A file that cannot be examined gives -1, which equals no
// mode.
int modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Lowers the process's file-size limit so that writing past it fails (as a full disk would).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Must come before the limit is lowered: by default SIGXFSZ ends the process, while with
        // the signal ignored the write fails with an error the writer can handle.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit lowered = m_previous;
        // Lowers the soft limit alone. An unprivileged process cannot raise a hard limit again, so
        // the destructor could not undo that.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // Reverse order of the constructor, so the low limit is never in force with the signal's
        // previous handling.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

struct LogFileWriterFixture : testing::Test {
    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }
    // Index 0 is the newest backup. The name is the current file's plus the index, such as
    // ".log.0", and ".gz" once compressed.
    QString backup(int index, bool compressed) const
    {
        return path(kBase + u'.' + QString::number(index) + (compressed ? ".gz" : ""));
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(LogFileWriterFixture, CreatesAPrivateFolderChainAndFileAndAppendsToAnExistingOne)
{
    const QString logs = path("state/Lumora/logs");
    {
        LogFileWriter writer(logs, kCreated, kUtc);
        EXPECT_EQ(writer.fileURL(), QDir(logs).filePath(kBase));
        writer.append("first");
    }
    // Both the outermost and the innermost new folder are checked, since parents made with default
    // permissions would go unnoticed if only the last one were.
    EXPECT_EQ(modeOf(path("state")), 0700);
    EXPECT_EQ(modeOf(logs), 0700);
    EXPECT_EQ(modeOf(QDir(logs).filePath(kBase)), 0600);

    // Another launch in the same minute writes on after what is there.
    LogFileWriter again(logs, kCreated.addSecs(20), kUtc);
    again.append("second line");
    // An empty message still gets its line feed, hence the two feeds at the end of the expected
    // text.
    again.append("");
    again.flush();
    EXPECT_EQ(readPlain(again.fileURL()), "first\nsecond line\n\n");

    // The name follows the writer's time zone.
    LogFileWriter paris(logs, kCreated, QTimeZone(QByteArrayLiteral("Europe/Paris")));
    // Paris is one hour ahead of UTC in early March, so 14:07 becomes 15:07.
    EXPECT_TRUE(paris.fileURL().endsWith("/20240305_1507_Lumora_client.log"));
}

TEST_F(LogFileWriterFixture, CreationFailsWhenTheFolderCannotBeMade)
{
    // A plain file stands where a folder is needed, so creation fails whatever rights the user
    // has.
    QFile blocker(path("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_THROW(LogFileWriter(path("file/logs"), kCreated, kUtc), LogFileError);
}

TEST_F(LogFileWriterFixture, RotatesOnlyOnceTheFileHoldsMoreThanTheMaximum)
{
    // The last two arguments are the maximum size in bytes and the highest backup index.
    LogFileWriter writer(folder.path(), kCreated, kUtc, 20, 4);
    writer.append("123456789"); // 10 bytes
    writer.append("abcdefghi"); // 20 bytes: exactly the maximum, not over it
    writer.append("crossing");  // still appended: 29 bytes
    EXPECT_FALSE(QFile::exists(backup(0, true)));
    writer.append("after"); // the file is over the maximum: rotate first
    EXPECT_EQ(readGzip(backup(0, true)), "123456789\nabcdefghi\ncrossing\n");
    // The plain copy goes away once it has been compressed.
    EXPECT_FALSE(QFile::exists(backup(0, false)));
    writer.flush();
    EXPECT_EQ(readPlain(writer.fileURL()), "after\n");
    EXPECT_EQ(modeOf(backup(0, true)), 0600);
}

TEST_F(LogFileWriterFixture, SixRotationsKeepFiveBackupsNewestFirst)
{
    LogFileWriter writer(folder.path(), kCreated, kUtc, 10, 4);
    for (int generation = 0; generation < 7; ++generation)
        writer.append(QStringLiteral("generation %1").arg(generation)); // 13 bytes: every later append rotates
    writer.flush();

    // Generation 0 meets an empty file and generations 1 to 6 each rotate first. After six
    // rotations backup 0 holds generation 5 and backup 4 holds generation 1; generation 0 has
    // dropped off the end.
    for (int index = 0; index <= 4; ++index)
        EXPECT_EQ(readGzip(backup(index, true)), QByteArray("generation ") + QByteArray::number(5 - index) + "\n")
            << index;
    EXPECT_FALSE(QFile::exists(backup(5, true)));
    EXPECT_EQ(readPlain(writer.fileURL()), "generation 6\n");
    // Five backups and the current file, with no leftovers.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 6);
}

TEST_F(LogFileWriterFixture, AFailedCompressionKeepsThePlainBackupWhichShiftsLikeTheOthers)
{
    LogFileWriter writer(folder.path(), kCreated, kUtc, 2000, 4);
    QByteArray firstGeneration;
    // Each line is 96 hex digits and a line feed, 97 bytes. Twenty lines make 1940 and do not
    // rotate; the twenty-first makes 2037, so the next append will.
    while (firstGeneration.size() <= 2000) {
        // Random text compresses too little to fit under the limit below.
        QByteArray noise(48, Qt::Uninitialized);
        // Twelve 32-bit numbers fill the 48 bytes. Hex text carries four bits a character, so 21
        // lines still hold about 1008 bytes of randomness, well over the limit of 512.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(noise.data()), 12);
        const QByteArray line = noise.toHex();
        writer.append(QString::fromLatin1(line));
        firstGeneration += line + '\n';
    }
    // Done before the limit is lowered, since anything still buffered could not be written past
    // 512 bytes afterwards.
    writer.flush();
    {
        FileSizeLimit limit(512);
        writer.append("into a fresh file");
        writer.flush();
    }
    // The move writes no file data, so the 2037-byte backup comes through the limit whole; only
    // the compressed copy runs into it and is removed.
    EXPECT_EQ(readPlain(backup(0, false)), firstGeneration);
    EXPECT_FALSE(QFile::exists(backup(0, true)));
    EXPECT_EQ(readPlain(writer.fileURL()), "into a fresh file\n");

    // The file has 18 bytes before this line and 2019 after it, so the next append rotates.
    writer.append(QString(2000, u'x'));
    writer.append("third generation");
    writer.flush();
    // The plain backup moved from index 0 to 1 as it was, without another try at compressing it.
    EXPECT_EQ(readPlain(backup(1, false)), firstGeneration);
    EXPECT_EQ(readGzip(backup(0, true)), "into a fresh file\n" + QByteArray(2000, 'x') + '\n');
    EXPECT_FALSE(QFile::exists(backup(0, false)));
}

// The file taken away under the writer makes one rotation fail; the writer must not stay
// without a file for the rest of the run.
TEST_F(LogFileWriterFixture, AfterAFailedRotationTheNextAppendOpensTheFileAgain)
{
    LogFileWriter writer(folder.path(), kCreated, kUtc, 20, 4);
    // 28 bytes with the line feed, so the next append rotates and finds no file to move.
    writer.append("more than twenty bytes long");
    ASSERT_TRUE(QFile::remove(writer.fileURL()));

    // The line given to the failing append is dropped, not kept for later.
    EXPECT_THROW(writer.append("lost"), LogFileError);
    writer.append("back again");
    writer.append("and on");
    writer.flush();
    EXPECT_EQ(readPlain(writer.fileURL()), "back again\nand on\n");
    EXPECT_EQ(modeOf(writer.fileURL()), 0600);
}

namespace {

// A writer whose move of the current file fails on demand while the backups still move.
class StuckFileWriter final : public LogFileWriter {
public:
    using LogFileWriter::LogFileWriter;
    bool stuck = false;
    int moves = 0;

protected:
    // Counts refused moves too, and sets errno as a failing system call would.
    bool moveCurrentFile(const QByteArray &from, const QByteArray &to) override
    {
        ++moves;
        if (stuck) {
            errno = EACCES;
            return false;
        }
        return LogFileWriter::moveCurrentFile(from, to);
    }
};

} // namespace

// Each failed attempt used to shift the backups again, so every line deleted one more.
TEST_F(LogFileWriterFixture, ARotationThatCannotMoveTheFileShiftsTheBackupsOnceAndIsRetriedLater)
{
    StuckFileWriter writer(folder.path(), kCreated, kUtc, 10, 4);
    // Four rotations leave generations 0 to 3 in backups 3 down to 0 and generation 4 in the
    // current file.
    for (int generation = 0; generation < 5; ++generation)
        writer.append(QStringLiteral("generation %1").arg(generation)); // every later append rotates
    // The newest of the four, generation 3, is expected at firstIndex and generation 0 at
    // firstIndex + 3.
    const auto expectOldBackupsFrom = [&](int firstIndex) {
        for (int generation = 0; generation < 4; ++generation)
            EXPECT_EQ(readGzip(backup(firstIndex + 3 - generation, true)),
                      QByteArray("generation ") + QByteArray::number(generation) + "\n")
                << generation;
    };
    expectOldBackupsFrom(0);

    writer.moves = 0;
    writer.stuck = true;
    QByteArray kept = "generation 4\n";
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_THROW(writer.append("dropped with the failed rotation"), LogFileError);
        int failures = 0;
        // After a failed move this many appends go to the oversized file without another attempt.
        // The next attempt then falls on the first append of the following round.
        for (qint64 line = 0; line < LogFileWriter::kRotationRetryLines; ++line) {
            const QString text = QStringLiteral("kept %1.%2").arg(attempt).arg(line);
            try {
                writer.append(text);
                kept += text.toUtf8() + '\n';
            } catch (const LogFileError &) {
                ++failures;
            }
        }
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(writer.moves, attempt) << "tried again only after the set number of lines";
        // The first failure has shifted the backups to 1 to 4 and left index 0 free. A second
        // shift would push generation 0 past index 4 and delete it.
        expectOldBackupsFrom(1);
        EXPECT_FALSE(QFile::exists(backup(0, true)));
    }
    writer.flush();
    EXPECT_EQ(readPlain(writer.fileURL()), kept);

    writer.stuck = false;
    writer.append("after the rotation");
    writer.flush();
    // Two refused moves and the one that succeeds. It fills the free index 0, so the older backups
    // stay where they are.
    EXPECT_EQ(writer.moves, 3);
    EXPECT_EQ(readGzip(backup(0, true)), kept);
    expectOldBackupsFrom(1);
    EXPECT_EQ(readPlain(writer.fileURL()), "after the rotation\n");
}

TEST_F(LogFileWriterFixture, GzipCompressorStreamsLargeFilesAndReportsFailures)
{
    // A little over 3 MiB, which a compressor that stopped after its first block would cut short.
    QByteArray content;
    for (int i = 0; content.size() < 3 * 1'048'576 + 17; ++i)
        content += "line " + QByteArray::number(i) + '\n';
    QFile source(path("source"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(content);
    source.close();

    EXPECT_TRUE(GzipCompressor::compress(path("source"), path("out.gz")));
    EXPECT_EQ(readGzip(path("out.gz")), content);
    EXPECT_FALSE(GzipCompressor::compress(path("absent"), path("absent.gz")));
    // A source that cannot be read must not leave an empty target behind.
    EXPECT_FALSE(QFile::exists(path("absent.gz")));
    EXPECT_FALSE(GzipCompressor::compress(path("source"), path("no/such/folder.gz")));
}

TEST(LogFileWriterDirectoryTest, TheLogFolderFollowsXdgStateHomeAndIgnoresARelativeOne)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/var/tmp/state");
    EXPECT_EQ(LogFileWriter::defaultLogDirectory(), "/var/tmp/state/Lumora/logs");
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(LogFileWriter::defaultLogDirectory(), QDir::homePath() + "/.local/state/Lumora/logs");
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(LogFileWriter::defaultLogDirectory(), QDir::homePath() + "/.local/state/Lumora/logs");
    // A null array means the variable was unset at the start, and it is unset now, so nothing
    // needs restoring.
    if (!saved.isNull())
        qputenv("XDG_STATE_HOME", saved);
}
