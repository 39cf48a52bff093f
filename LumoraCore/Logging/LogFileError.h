#pragma once

#include <QString>

#include <stdexcept>

namespace Lumora {

// A failed file operation of the log file writer; what() names the operation, the path and
// the system's reason.
class LogFileError : public std::runtime_error {
public:
    LogFileError(const QString &operation, const QString &path, int errorNumber);

    QString description() const { return QString::fromUtf8(what()); }
    int errorNumber() const { return m_errorNumber; }

private:
    int m_errorNumber;
};

} // namespace Lumora
