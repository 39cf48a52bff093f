#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace Lumora {

// The coherent cache's failures. The first four say the cache is out of step with the engine.
// Its text is the case name with the id in parentheses, e.g. "driveNotFound(12)".
class CacheError : public std::runtime_error {
public:
    enum class Code { userNotFound, accountNotFound, driveNotFound, synchroNotFound, errorNotFound, notAServerError };

    static CacheError userNotFound(qint32 dbId) { return CacheError(Code::userNotFound, dbId); }
    static CacheError accountNotFound(qint32 dbId) { return CacheError(Code::accountNotFound, dbId); }
    static CacheError driveNotFound(qint32 dbId) { return CacheError(Code::driveNotFound, dbId); }
    static CacheError synchroNotFound(qint32 dbId) { return CacheError(Code::synchroNotFound, dbId); }
    static CacheError errorNotFound(qint32 dbId) { return CacheError(Code::errorNotFound, dbId); }
    static CacheError notAServerError() { return CacheError(Code::notAServerError, std::nullopt); }

    Code code() const { return m_code; }
    // The missing database id; none for notAServerError.
    std::optional<qint32> dbId() const { return m_dbId; }
    QString description() const { return QString::fromUtf8(what()); }

    bool operator==(const CacheError &other) const { return m_code == other.m_code && m_dbId == other.m_dbId; }

private:
    CacheError(Code code, std::optional<qint32> dbId);

    Code m_code;
    std::optional<qint32> m_dbId;
};

} // namespace Lumora
