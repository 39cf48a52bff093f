#pragma once

#include "LumoraCore/Models/DTOs/Synchro.h"

#include "Platform/Collections/OrderedDictionary.h"

#include <variant>

namespace Lumora {

// Which kind of drive a DriveRepresentation is, with what only that kind has.
class DriveType {
public:
    // A drive the user may add; userId is the user's cloud identifier.
    struct Available {
        qint32 userId = 0;
        bool operator==(const Available &) const = default;
    };
    // A synchronised drive with its database identifiers and synchronisations.
    struct Full {
        qint32 driveDbId = 0;
        qint32 accountDbId = 0;
        Platform::OrderedDictionary<qint32, Synchro> synchros;
        bool operator==(const Full &) const = default;
    };

    static DriveType available(qint32 userId) { return DriveType(Available{userId}); }
    static DriveType full(qint32 driveDbId, qint32 accountDbId, Platform::OrderedDictionary<qint32, Synchro> synchros)
    {
        return DriveType(Full{driveDbId, accountDbId, std::move(synchros)});
    }

    // Pointers into this value: not offered on temporaries.
    const Available *asAvailable() const & { return std::get_if<Available>(&m_value); }
    const Full *asFull() const & { return std::get_if<Full>(&m_value); }
    const Available *asAvailable() const && = delete;
    const Full *asFull() const && = delete;

    bool operator==(const DriveType &) const = default;

    friend size_t qHash(const DriveType &type, size_t seed);

private:
    explicit DriveType(std::variant<Available, Full> value) : m_value(std::move(value)) {}

    std::variant<Available, Full> m_value;
};

size_t qHash(const DriveType &type, size_t seed = 0);

} // namespace Lumora
