#include "LumoraCore/Utils/ShellExecutor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(ShellExecutorTest, ReturnsWhatTheCommandPrintedWhateverItsExitStatus)
{
    struct Row {
        const char *command;
        std::optional<QString> output;
    };
    const Row rows[] = {
        {"echo abc", QStringLiteral("abc\n")},
        // The whole line goes to the shell: pipes, quotes and variables work.
        {"printf '%s-%s' \"a b\" one | tr a-z A-Z", QStringLiteral("A B-ONE")},
        {"printf partial; exit 3", QStringLiteral("partial")},
        {"echo only-an-error >&2", QString()},
        // Standard input is empty rather than the caller's.
        {"cat", QString()},
        {"printf 'caf\\303\\251'", QStringLiteral("café")},
        {"printf 'caf\\351'", std::nullopt},
        // More than a pipe holds: read while the command runs.
        {"head -c 300000 /dev/zero | tr '\\000' x", QString(300000, u'x')},
    };
    const ShellExecutor shell;
    for (const Row &row : rows)
        EXPECT_EQ(shell.execute(QString::fromUtf8(row.command)), row.output) << row.command;
}

TEST(ShellExecutorTest, AShellThatCannotStartThrows)
{
    QTemporaryDir folder;
    const ShellExecutor missing(folder.filePath(QStringLiteral("no-such-shell")));
    EXPECT_THROW(missing.execute(QStringLiteral("echo abc")), ShellExecutor::LaunchError);
}
