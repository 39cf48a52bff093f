#pragma once

#include "LumoraCore/Models/DTOs/ErrorInfo.h"
#include "LumoraCore/SynchroErrors/SynchroErrorKind.h"
#include "LumoraCore/SynchroErrors/SynchroErrorMetadata.h"

#include <exception>

namespace Lumora {

// A classified synchronisation error. Identified by the error's dbId: two values with the same
// dbId are equal whatever their kinds and other metadata. Throwable.
class SynchroError : public std::exception {
public:
    SynchroErrorKind kind = SynchroErrorKind::unknown;
    SynchroErrorMetadata metadata;

    SynchroError(SynchroErrorKind aKind, SynchroErrorMetadata aMetadata) : kind(aKind), metadata(std::move(aMetadata))
    {
    }
    explicit SynchroError(const ErrorInfo &errorInfo)
        : SynchroError(synchroErrorKind(errorInfo), SynchroErrorMetadata(errorInfo))
    {
    }

    qint64 id() const { return metadata.dbId; }

    const char *what() const noexcept override { return "SynchroError"; }

    bool operator==(const SynchroError &other) const { return id() == other.id(); }
};

inline size_t qHash(const SynchroError &error, size_t seed = 0) noexcept
{
    return ::qHash(error.id(), seed);
}

} // namespace Lumora
