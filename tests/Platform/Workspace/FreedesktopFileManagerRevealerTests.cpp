/*
 * Checks how a file is shown in the desktop's file manager over D-Bus, and what happens when that
 * fails. A fake file manager and the revealer under test use separate connections to a private
 * session bus. A reveal first needs an existing path, then asks the file manager to select it, and
 * falls back to opening the parent folder through the shared opener. The tests read the outcome
 * from the fake's list, the opened URLs and the captured log.
 */
#include "Platform/Workspace/DesktopURLOpener.h"
#include "Platform/Workspace/FreedesktopFileManagerRevealer.h"
#include "support/PrivateSessionBus.h"
#include "support/QtMessageCapture.h"
#include "support/TestSupport.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Platform::FreedesktopFileManagerRevealer;

namespace {

// The desktop's file manager as far as the revealer talks to it; it answers each call, or
// fails it when told to.
class FakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QList<QStringList> shown;
    bool fails = false;

public Q_SLOTS:
    // The slot's name and argument types form the D-Bus method that callers look up, so changing
    // either would make the call fail as unknown. The second argument is part of that signature
    // although its value is not used.
    void ShowItems(const QStringList &uris, const QString &)
    {
        if (fails) {
            // Replaces the empty reply that Qt D-Bus would otherwise send when the slot returns.
            // Returning at once keeps the failed call out of the shown list.
            sendErrorReply(QDBusError::Failed, QStringLiteral("cannot show"));
            return;
        }
        shown.append(uris);
    }
};

class FreedesktopFileManagerRevealerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Without a bus address there is nothing to connect to, so the tests are skipped rather
        // than failed.
        if (bus.address.isEmpty())
            GTEST_SKIP() << "no dbus-daemon to run a private bus";
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Drive/Projects")));
        // The file must really exist, because the revealer refuses a missing path before it tries
        // anything else.
        QFile file(item());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // A file whose name needs encoding in a URI.
    QString item() const { return folder.filePath(QStringLiteral("Drive/Projects/plan #1 é.txt")); }

    // Optional for each test: leaving it out gives a bus without a file manager. An assertion that
    // fails here marks the test as failed but returns only from this helper, not from the test.
    void startFileManager()
    {
        QDBusConnection side = bus.connect(QStringLiteral("file-manager"));
        // The object is exported before the service name is claimed, so that a caller who finds
        // the name also finds the object behind it.
        ASSERT_TRUE(side.registerObject(QString::fromLatin1(FreedesktopFileManagerRevealer::kPath), &fileManager,
                                        QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(side.registerService(QString::fromLatin1(FreedesktopFileManagerRevealer::kService)));
    }

    // Pass a name other than the fake's, so that the client talks to it across the bus from a
    // connection of its own. The revealers made here share one opener and so one list of opened
    // URLs.
    FreedesktopFileManagerRevealer revealer(const QString &connection)
    {
        return FreedesktopFileManagerRevealer(bus.connect(connection), opener);
    }

    PrivateSessionBus bus;
    QTemporaryDir folder;
    FakeFileManager fileManager;
    QList<QUrl> opened;
    // The callback keeps a pointer to the fixture and appends to the list declared just above,
    // which therefore outlives the opener.
    std::shared_ptr<Platform::DesktopURLOpener> opener =
        std::make_shared<Platform::DesktopURLOpener>([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
};

TEST_F(FreedesktopFileManagerRevealerTest, TheFileManagerSelectsTheItem)
{
    startFileManager();
    auto shower = revealer(QStringLiteral("client"));

    EXPECT_TRUE(TestSupport::await(shower.reveal(item())));

    ASSERT_EQ(fileManager.shown.size(), 1);
    EXPECT_EQ(fileManager.shown.first(), QStringList{QUrl::fromLocalFile(item()).toString(QUrl::FullyEncoded)});
    // Spells the encoding out, so the check does not rest on QUrl alone: the space becomes %20,
    // the hash %23 and é the two UTF-8 bytes %C3%A9. A bare hash would start a fragment and cut
    // the name short.
    EXPECT_TRUE(fileManager.shown.first().first().endsWith(QStringLiteral("/plan%20%231%20%C3%A9.txt")));
    EXPECT_TRUE(opened.isEmpty());
}

// The three blocks share the opened list without clearing it, so it grows from one entry to three,
// and the order of the blocks matters.
TEST_F(FreedesktopFileManagerRevealerTest, WithoutAFileManagerThatAnswersTheParentFolderOpens)
{
    const QUrl parent = QUrl::fromLocalFile(folder.filePath(QStringLiteral("Drive/Projects")));
    {
        SCOPED_TRACE("no file manager on the bus");
        auto shower = revealer(QStringLiteral("lonely"));
        QtMessageCapture capture("lumora.workspace.reveal");
        EXPECT_TRUE(TestSupport::await(shower.reveal(item())));
        EXPECT_EQ(opened, QList<QUrl>{parent});
        ASSERT_EQ(capture.messages().size(), 1);
        // With no owner for the service name, the bus itself answers with this error, and its name
        // goes into the log line.
        EXPECT_EQ(capture.messages().first(),
                  QString::asprintf(Platform::kRevealFallbackLog, "org.freedesktop.DBus.Error.ServiceUnknown"));
    }
    {
        SCOPED_TRACE("a file manager that fails the call");
        startFileManager();
        fileManager.fails = true;
        auto shower = revealer(QStringLiteral("refused"));
        // Here the item is itself a folder. What opens is the folder that contains it, Drive, and
        // not Drive/Projects.
        EXPECT_TRUE(TestSupport::await(shower.reveal(folder.filePath(QStringLiteral("Drive/Projects")))));
        EXPECT_EQ(opened, (QList<QUrl>{parent, QUrl::fromLocalFile(folder.filePath(QStringLiteral("Drive")))}));
    }
    {
        SCOPED_TRACE("no session bus");
        // The socket does not exist, so this connection is never established and the revealer has
        // to fall back without any bus to ask.
        FreedesktopFileManagerRevealer unconnected(
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("nowhere")), opener);
        EXPECT_TRUE(TestSupport::await(unconnected.reveal(item())));
        // Qt keeps a named connection registered until it is disconnected by name, even when it
        // failed to connect.
        QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
        EXPECT_EQ(opened.size(), 3);
        EXPECT_EQ(opened.last(), parent);
    }
}

TEST_F(FreedesktopFileManagerRevealerTest, APathThatDoesNotExistIsRefusedAndNeverOpened)
{
    // The file manager is running and would answer, so the empty lists below show that a missing
    // path stops before both the call and the fallback.
    startFileManager();
    auto shower = revealer(QStringLiteral("client"));
    const QString missing = folder.filePath(QStringLiteral("Drive/gone.txt"));
    QtMessageCapture capture("lumora.workspace.reveal");

    EXPECT_FALSE(TestSupport::await(shower.reveal(missing)));
    EXPECT_FALSE(TestSupport::await(shower.reveal(QString())));

    EXPECT_TRUE(fileManager.shown.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    // One line for each refusal, in call order; the empty path is logged as an empty text.
    EXPECT_EQ(capture.messages(),
              (QList<QString>{QString::asprintf(Platform::kRevealMissingPathLog, qUtf8Printable(missing)),
                              QString::asprintf(Platform::kRevealMissingPathLog, "")}));
}

} // namespace

#include "FreedesktopFileManagerRevealerTests.moc"
