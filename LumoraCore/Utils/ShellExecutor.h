#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace Lumora {

// Runs one command line through the shell and hands back what it printed. The command is
// trusted text written by our own code: it is passed to the shell whole, so it must never be
// built from outside input (engine replies, file names, user text).
class ShellExecutor {
public:
    // Thrown when the shell cannot be started; nothing else is an error.
    class LaunchError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char *kDefaultShell = "/bin/sh";

    // The shell is open to tests; the product uses the default.
    explicit ShellExecutor(QString shell = QString::fromLatin1(kDefaultShell)) : m_shell(std::move(shell)) {}

    // Blocks until the command has exited. Its standard output as text, or nothing when that is
    // not valid UTF-8; standard error is discarded and standard input is empty. The exit status
    // is not examined: a failing command that prints something returns what it printed.
    std::optional<QString> execute(const QString &command) const;

private:
    QString m_shell;
};

} // namespace Lumora
