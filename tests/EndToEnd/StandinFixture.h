#pragma once

#include "Platform/Async/Spawn.h"
#include "Platform/Ipc/EngineLock.h"
#include "Platform/Ipc/RuntimeDirectory.h"
#include "support/AssembledCore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <set>

namespace EndToEnd {

using namespace std::chrono_literals;

// A job left running while the test goes on: whether it ended, and how.
struct StartedJob {
    bool done = false;
    std::exception_ptr error;
};

template <class T>
QCoro::Task<> recordEnd(QCoro::Task<T> job, std::shared_ptr<StartedJob> outcome)
{
    try {
        co_await std::move(job);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

// Stand-in processes on a private runtime directory, and the core assembled in front of them:
// the real connection manager, fetcher, signal intake, handlers, caches and reconciler, with
// a virtual clock for the retry loops and the reconciler.
class StandinTest : public ::testing::Test {
protected:
    static constexpr char kAgentName[] = "agent";
    static constexpr char kEngineLock[] = "com.quorvantix.drive.desktopclient";

    StandinTest() : directory(Platform::RuntimeDirectory::prepare(temporary.path() + QStringLiteral("/lumora"))) {}

    ~StandinTest() override
    {
        for (auto &process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(TestSupport::kChildProcessDeadlineMs);
            }
        }
        // A job still waiting fails once the engine is gone; it ends while the core it logs
        // through is still there.
        IpcTest::waitUntil(
            [&] { return std::all_of(started.begin(), started.end(), [](const auto &job) { return job->done; }); });
        core.reset();
    }

    // Starts a stand-in with the given fault script (none when empty) and waits until it holds
    // the engine's lock and listens.
    QProcess &startStandin(const QByteArray &faults = {}, QStringList extra = {})
    {
        QStringList arguments{QStringLiteral("--runtime-dir"),       directory.path(),
                              QStringLiteral("--agent-name"),        QString::fromLatin1(kAgentName),
                              QStringLiteral("--activity-interval"), QStringLiteral("0")};
        if (!faults.isEmpty()) {
            const QString path = temporary.filePath(QStringLiteral("faults-%1.json").arg(processes.size()));
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(faults);
            file.close();
            arguments << QStringLiteral("--faults") << path;
        }
        // Tests keep their own copy of the demo world, so editing the shown one changes none of them.
        if (!extra.contains(QStringLiteral("--world")))
            arguments << QStringLiteral("--world") << QStringLiteral(LUMORA_DEMO_WORLD);
        arguments << extra;
        // A crashed stand-in leaves its socket file behind.
        QFile::remove(agentSocket());
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The stand-in's request lines are what the tests read of it.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lumora.standin.info=true"));
        environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        process->setProcessEnvironment(environment);
        QProcess *launched = process.get();
        QObject::connect(launched, &QProcess::readyReadStandardError, launched,
                         [this, launched] { readLog(*launched); });
        process->start(QStringLiteral(LUMORA_ENGINE_STANDIN), arguments);
        EXPECT_TRUE(process->waitForStarted(TestSupport::kChildProcessDeadlineMs));
        // The agent's socket appears once the lock is taken and the stand-in listens. (Polling the
        // lock instead would take it shared, now and then, just as the stand-in tries for it.)
        EXPECT_TRUE(
            IpcTest::waitUntil([&] { return QFile::exists(agentSocket()); }, TestSupport::kChildProcessDeadline));
        EXPECT_TRUE(Platform::EngineLock::isHeld(lockPath()));
        processes.push_back(std::move(process));
        return *processes.back();
    }

    // Starts a stand-in that serves its sign-in page; the page's login root.
    QUrl startStandinWithSignInPage(QStringList extra)
    {
        const QString file = temporary.filePath(QStringLiteral("sign-in-page"));
        startStandin({}, extra << QStringLiteral("--sign-in-page") << file);
        QFile written(file);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        return QUrl(QString::fromUtf8(written.readAll()).trimmed(), QUrl::StrictMode);
    }

    QString agentSocket() const { return directory.socketPath(QString::fromLatin1(kAgentName)); }
    QString lockPath() const { return directory.lockPath(QString::fromLatin1(kEngineLock)); }

    // Builds the core's transport and waits until it is connected, its mirror loaded.
    bool connect()
    {
        core->startTransport();
        return core->waitForConnection();
    }

    QuorvantixDI::SimpleResolvable *container() { return &core->container; }

    // Starts a job and lets it run while the test goes on.
    template <class T>
    std::shared_ptr<StartedJob> startJob(QCoro::Task<T> job)
    {
        auto outcome = std::make_shared<StartedJob>();
        Platform::runDetached(recordEnd(std::move(job), outcome), QStringLiteral("end-to-end job"));
        started.push_back(outcome);
        return outcome;
    }

    // Runs a job to its end and returns its result, or rethrows its error.
    template <class T>
    T run(QCoro::Task<T> job)
    {
        return TestSupport::await(std::move(job), 15s);
    }

    bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds deadline = 15s)
    {
        return IpcTest::waitUntil(done, deadline);
    }

    // The request numbers the stand-ins logged, in the order they arrived.
    std::vector<qint32> requestsSeen()
    {
        for (auto &process : processes)
            readLog(*process);
        static const QRegularExpression line(QStringLiteral("\\brequest (\\d+) "));
        std::vector<qint32> numbers;
        for (auto match = line.globalMatch(QString::fromUtf8(standinLog)); match.hasNext();)
            numbers.push_back(match.next().captured(1).toInt());
        return numbers;
    }

    QTemporaryDir temporary;
    Platform::RuntimeDirectory directory;
    std::unique_ptr<LumoraTest::AssembledCore> core =
        std::make_unique<LumoraTest::AssembledCore>(directory, QString::fromLatin1(kAgentName));
    // Everything the stand-ins wrote to their error channel; it is passed on to ours as well.
    QByteArray standinLog;
    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<std::shared_ptr<StartedJob>> started;

private:
    void readLog(QProcess &process)
    {
        const QByteArray text = process.readAllStandardError();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
        standinLog += text;
    }
};

} // namespace EndToEnd
