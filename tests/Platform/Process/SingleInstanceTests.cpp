/*
 * Exercises the rule that one launch becomes primary and later ones hand it their request over a
 * local socket. The primary lives in the test process and answers on its event loop, while a
 * second launch is this same binary started again with only the disabled Claim test, reporting its
 * result on standard output. Other tests connect bare sockets to send broken, foreign or
 * unfinished frames. Where deadlines matter, a virtual clock replaces real time and is moved by
 * hand.
 */
#include "Platform/Async/VirtualClock.h"
#include "Platform/Ipc/EngineLock.h"
#include "Platform/Ipc/IpcFrame.h"
#include "Platform/Process/SingleInstance.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using Platform::SingleInstance;
using Platform::SingleInstanceMessage;
using TestSupport::waitUntil;

namespace {

constexpr char kName[] = "com.example.app";
// These two variables carry the arguments of the second launch, since the child runs an ordinary
// test that takes no parameters.
constexpr char kDirVariable[] = "LUMORA_TEST_INSTANCE_DIR";
constexpr char kUrlVariable[] = "LUMORA_TEST_INSTANCE_URL";

// Records what the primary emits.
struct Received {
    // The connected lambdas capture this object's address, so a Received must stay where it was
    // built while the instance can still emit.
    explicit Received(SingleInstance &instance)
    {
        QObject::connect(&instance, &SingleInstance::raiseRequested, [this] { ++raises; });
        QObject::connect(&instance, &SingleInstance::urlReceived, [this](const QUrl &url) { urls.push_back(url); });
    }
    int raises = 0;
    std::vector<QUrl> urls;
};

// A second launch: this test binary, running only the launch below in a process of its own.
struct SecondLaunch {
    // Stays at -1 when the process did not end normally, which no expected exit code equals.
    int exitCode = -1;
    QString claim;
};

// Runs the disabled Claim test in a child process and returns its exit code and the claim it
// printed. It must be called on the thread that runs the primary, as the wait below keeps that
// event loop turning; a blocking wait would leave the child without an answer.
SecondLaunch runSecondLaunch(const QString &runtimeDir, const QString &url = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kDirVariable, runtimeDir);
    environment.insert(kUrlVariable, url);
    // Sharding set by the test runner would keep the one test from running.
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_SingleInstanceLaunch.Claim"});
    // The primary answers on this event loop while the second launch runs.
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, TestSupport::kChildProcessDeadline));
    SecondLaunch result;
    // After a crash exitCode() means nothing, so the result is set to -1 instead.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
        if (line.startsWith("claim="))
            result.claim = QString::fromUtf8(line.mid(6));
    return result;
}

// Turns the claim into the word that the child prints and the parent compares, as the enum value
// itself cannot cross the process boundary.
const char *nameOf(SingleInstance::Claim claim)
{
    switch (claim) {
    case SingleInstance::Claim::primary:
        return "primary";
    case SingleInstance::Claim::forwarded:
        return "forwarded";
    case SingleInstance::Claim::notForwarded:
        return "notForwarded";
    }
    return "?";
}

// Leaves a socket file that nobody listens on, as a crashed primary does.
void plantStaleSocket(const QString &path)
{
    // Plain socket calls are used because closing the descriptor leaves the bound file on disk,
    // which is the state wanted here.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    // bind creates the socket file but not its folder, so the folder must exist by now, even
    // though no claim has been made.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));
}

// Writes raw bytes to the primary and waits until it hangs up.
void sendRaw(const QString &socketPath, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(bytes);
    socket.flush();
    // The event loop has to run here, since the primary that reads the bytes and hangs up lives in
    // this same thread.
    EXPECT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }))
        << "the primary hangs up after one frame or a refusal";
}

} // namespace

// Run only as the second launch of the tests below.
TEST(DISABLED_SingleInstanceLaunch, Claim)
{
    // An empty variable means a launch without a URL, which is passed on as nullopt.
    const QString url = qEnvironmentVariable(kUrlVariable);
    SingleInstance instance(qEnvironmentVariable(kDirVariable), kName);
    const auto claim = instance.claim(url.isEmpty() ? std::nullopt : std::optional<QUrl>(QUrl(url)));
    // runSecondLaunch looks for this "claim=" prefix and takes the rest of the line, so both sides
    // must change together.
    std::printf("claim=%s\n", nameOf(claim));
}

TEST(SingleInstanceTest, ASecondLaunchEndsAndTheFirstComesForward)
{
    QTemporaryDir root;
    const QString dir = root.path() + "/run";
    SingleInstance primary(dir, kName);
    Received received(primary);
    ASSERT_EQ(primary.claim(std::nullopt), SingleInstance::Claim::primary);
    EXPECT_TRUE(QFile::exists(dir + "/com.example.app.sock"));

    const SecondLaunch second = runSecondLaunch(dir);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.claim, "forwarded");
    // The child may have exited before the primary has handled its request, so the signal is
    // waited for and not checked at once.
    EXPECT_TRUE(waitUntil([&] { return received.raises == 1; }));
    EXPECT_TRUE(received.urls.empty());
}

TEST(SingleInstanceTest, AForwardedUrlArrivesOnce)
{
    QTemporaryDir root;
    const QString dir = root.path() + "/run";
    SingleInstance primary(dir, kName);
    Received received(primary);
    ASSERT_EQ(primary.claim(std::nullopt), SingleInstance::Claim::primary);

    const QString url = "lumora://auth-desktop?code=abc&state=s%20t";
    const SecondLaunch second = runSecondLaunch(dir, url);
    EXPECT_EQ(second.claim, "forwarded");
    ASSERT_TRUE(waitUntil([&] { return received.urls.size() == 1; }));
    // Handles whatever is still queued, so that a second delivery of the same URL would show up in
    // the check below.
    TestSupport::drainEvents();
    EXPECT_EQ(received.urls, std::vector<QUrl>{QUrl(url)});
    EXPECT_EQ(received.raises, 0);
}

// With nobody to forward to, a URL launch must end without a trace: no socket file and no held
// lock. Otherwise the next plain launch could not become primary.
TEST(SingleInstanceTest, AUrlLaunchWithoutAPrimaryNeverBecomesOne)
{
    QTemporaryDir root;
    const QString dir = root.path() + "/run";
    const SecondLaunch urlLaunch = runSecondLaunch(dir, "lumora://auth-desktop?code=abc");
    EXPECT_EQ(urlLaunch.exitCode, 0);
    EXPECT_EQ(urlLaunch.claim, "notForwarded");
    EXPECT_FALSE(QFile::exists(dir + "/com.example.app.sock"));
    EXPECT_FALSE(Platform::EngineLock::isHeld(dir + "/com.example.app.lock"));

    SingleInstance later(dir, kName);
    EXPECT_EQ(later.claim(std::nullopt), SingleInstance::Claim::primary) << "the lock was let go";
}

TEST(SingleInstanceTest, AStaleSocketIsRecoveredBecauseTheLockDecides)
{
    QTemporaryDir root;
    const QString dir = root.path() + "/run";
    // Constructing the instance claims nothing yet; it serves here to name the socket path, and
    // the lock stays free until claim is called.
    SingleInstance primary(dir, kName);
    plantStaleSocket(primary.socketPath());

    // Nobody holds the lock: a URL launch gives up at once instead of talking to the stale socket.
    SingleInstance urlLaunch(dir, kName);
    EXPECT_EQ(urlLaunch.claim(QUrl("lumora://x")), SingleInstance::Claim::notForwarded);

    Received received(primary);
    // The claim must succeed although the socket file is already there, and the launch below
    // proves that the path now leads to a live listener.
    ASSERT_EQ(primary.claim(std::nullopt), SingleInstance::Claim::primary);
    EXPECT_EQ(runSecondLaunch(dir).claim, "forwarded");
    EXPECT_TRUE(waitUntil([&] { return received.raises == 1; }));
}

TEST(SingleInstanceTest, APeerOfAnotherUserIsRefused)
{
    QTemporaryDir root;
    SingleInstance primary(root.path() + "/run", kName);
    std::vector<qintptr> asked;
    // Stands in for the system's answer about who is connected. One more than the own user id is
    // certain to be another user, so no second account is needed.
    primary.setPeerUidReader([&](qintptr descriptor) -> std::optional<uid_t> {
        asked.push_back(descriptor);
        return ::geteuid() + 1;
    });
    Received received(primary);
    ASSERT_EQ(primary.claim(std::nullopt), SingleInstance::Claim::primary);

    sendRaw(primary.socketPath(), SingleInstanceMessage::raise().encode());
    TestSupport::drainEvents();
    // The reader was asked once for the one connection, so the refusal came from this check and
    // not from a connection that failed earlier.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(received.raises, 0);

    primary.setPeerUidReader([](qintptr) -> std::optional<uid_t> { return std::nullopt; });
    sendRaw(primary.socketPath(), SingleInstanceMessage::raise().encode());
    TestSupport::drainEvents();
    EXPECT_EQ(received.raises, 0) << "a peer whose user cannot be told is refused too";
}

TEST(SingleInstanceTest, MalformedAndOversizeFramesAreDropped)
{
    QTemporaryDir root;
    SingleInstance primary(root.path() + "/run", kName);
    Received received(primary);
    ASSERT_EQ(primary.claim(std::nullopt), SingleInstance::Claim::primary);

    // Announces maxFrameSize bytes and sends none of them, so the primary has only the length
    // field to go on.
    QByteArray oversize(4, '\0');
    qToBigEndian<quint32>(quint32(SingleInstanceMessage::maxFrameSize), oversize.data());
    QByteArray malformed(4, '\0');
    qToBigEndian<quint32>(3u, malformed.data());
    // The length of 3 matches the bytes that follow, so the frame arrives complete and it is the
    // body that must fail to decode.
    malformed.append("\x03\x00\x00", 3);
    const Platform::IpcFrame unknown{Platform::IpcFrame::Kind::OneWay, 0, "quit", {}};
    for (const QByteArray &bytes : {oversize, malformed, unknown.encode()})
        sendRaw(primary.socketPath(), bytes);
    TestSupport::drainEvents();
    EXPECT_EQ(received.raises, 0);
    EXPECT_TRUE(received.urls.empty());

    // Two frames in one write: the primary takes one request per connection.
    const QByteArray frame = SingleInstanceMessage::raise().encode();
    // The first frame is served and the second is ignored, so raises must reach 1 and still be 1
    // after the events are drained.
    sendRaw(primary.socketPath(), frame + frame);
    EXPECT_TRUE(waitUntil([&] { return received.raises == 1; }));
    TestSupport::drainEvents();
    EXPECT_EQ(received.raises, 1);
}

TEST(SingleInstanceTest, AUrlTooLongForAFrameIsNotForwarded)
{
    QTemporaryDir root;
    const QString dir = root.path() + "/run";
    SingleInstance primary(dir, kName);
    Received received(primary);
    ASSERT_EQ(primary.claim(std::nullopt), SingleInstance::Claim::primary);

    // The filler alone is as long as a whole frame may be, so with the scheme in front the URL
    // cannot fit.
    const QString url = "lumora://x?" + QString(SingleInstanceMessage::maxFrameSize, 'a');
    EXPECT_EQ(runSecondLaunch(dir, url).claim, "notForwarded");
    TestSupport::drainEvents();
    EXPECT_TRUE(received.urls.empty());
}

namespace {

// A peer that connects and then sends only the start of a frame, or nothing.
std::unique_ptr<QLocalSocket> stalledPeer(const QString &socketPath, const QByteArray &partial)
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(socketPath);
    EXPECT_TRUE(socket->waitForConnected(5000));
    if (!partial.isEmpty()) {
        socket->write(partial);
        socket->flush();
    }
    // The caller has to keep the socket: destroying it would close the connection, and the peer
    // would no longer be stalled.
    return socket;
}

bool hungUp(const QLocalSocket &socket)
{
    return socket.state() == QLocalSocket::UnconnectedState;
}

} // namespace

TEST(SingleInstanceTest, APeerThatNeverCompletesItsFrameIsDroppedAtItsDeadline)
{
    QTemporaryDir root;
    SingleInstance primary(root.path() + "/run", kName);
    auto clock = std::make_shared<Platform::VirtualClock>();
    // Set before claim, so that the deadline of every peer is measured on the virtual clock.
    primary.setClock(clock);
    Received received(primary);
    ASSERT_EQ(primary.claim(std::nullopt), SingleInstance::Claim::primary);

    const QByteArray frame = SingleInstanceMessage::raise().encode();
    // Everything but the last byte: the frame is under way but can never be decoded. The peer
    // below sends nothing, and both must meet the same deadline.
    const auto partial = stalledPeer(primary.socketPath(), frame.left(frame.size() - 1));
    const auto silent = stalledPeer(primary.socketPath(), {});
    // Lets the primary accept both peers before time moves. A peer accepted after the advance
    // would start its deadline late, and the checks on both sides of the limit would be off.
    TestSupport::drainEvents();
    // One millisecond short of the deadline both must still be connected; the single millisecond
    // added below must end them.
    clock->advance(SingleInstance::kPeerDeadline - std::chrono::milliseconds(1));
    TestSupport::drainEvents();
    EXPECT_FALSE(hungUp(*partial));
    EXPECT_FALSE(hungUp(*silent));

    clock->advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(waitUntil([&] { return hungUp(*partial) && hungUp(*silent); }));
    EXPECT_EQ(received.raises, 0);
    EXPECT_LE(SingleInstance::kPeerDeadline, std::chrono::seconds(5)) << "a few seconds";
}

TEST(SingleInstanceTest, PeersBeyondTheCapAreRefusedAtOnceAndTheOthersStillServed)
{
    QTemporaryDir root;
    SingleInstance primary(root.path() + "/run", kName);
    auto clock = std::make_shared<Platform::VirtualClock>();
    primary.setClock(clock);
    Received received(primary);
    ASSERT_EQ(primary.claim(std::nullopt), SingleInstance::Claim::primary);

    std::vector<std::unique_ptr<QLocalSocket>> open;
    // Fills every place with silent peers, which would hold on until their deadline because the
    // virtual clock stands still.
    for (int peer = 0; peer < SingleInstance::kMaxOpenPeers; ++peer)
        open.push_back(stalledPeer(primary.socketPath(), {}));
    TestSupport::drainEvents();
    const auto oneTooMany = stalledPeer(primary.socketPath(), {});
    // No time has passed on the clock, so this hang-up comes from the cap and not from a deadline.
    EXPECT_TRUE(waitUntil([&] { return hungUp(*oneTooMany); }));
    for (const auto &peer : open)
        EXPECT_FALSE(hungUp(*peer));

    // A peer that finishes its frame frees its place at once.
    open.front()->write(SingleInstanceMessage::raise().encode());
    open.front()->flush();
    EXPECT_TRUE(waitUntil([&] { return received.raises == 1; }));
    const auto next = stalledPeer(primary.socketPath(), {});
    TestSupport::drainEvents();
    // Only one place was freed, by the peer whose frame was served, so the newcomer staying
    // connected shows that the place was reused.
    EXPECT_FALSE(hungUp(*next));

    // Reaches the deadline of the newcomer and of the remaining silent peers together, after which
    // a normal request must be served again.
    clock->advance(SingleInstance::kPeerDeadline);
    EXPECT_TRUE(waitUntil([&] { return hungUp(*next) && hungUp(*open.back()); }));
    sendRaw(primary.socketPath(), SingleInstanceMessage::raise().encode());
    EXPECT_TRUE(waitUntil([&] { return received.raises == 2; }));
    EXPECT_LE(SingleInstance::kMaxOpenPeers, 8) << "a small cap";
}
