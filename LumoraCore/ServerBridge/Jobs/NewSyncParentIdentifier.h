#pragma once

#include <QtGlobal>

#include <variant>

namespace Lumora {

// The drive a new synchronisation is created in: one the engine already stores (by its
// database id), or one it does not store yet (by its user, account and drive ids).
class NewSyncParentIdentifier {
public:
    struct DriveDbId {
        qint32 driveDbId = 0;
    };
    struct Transitive {
        qint32 userDbId = 0;
        qint32 accountId = 0;
        qint32 driveId = 0;
    };

    static NewSyncParentIdentifier driveDbId(qint32 driveDbId) { return NewSyncParentIdentifier(DriveDbId{driveDbId}); }
    static NewSyncParentIdentifier transitive(qint32 userDbId, qint32 accountId, qint32 driveId)
    {
        return NewSyncParentIdentifier(Transitive{userDbId, accountId, driveId});
    }

    const std::variant<DriveDbId, Transitive> &value() const { return m_value; }

private:
    // Built in place from its case: copying a variant of the smaller case reads storage it
    // never wrote, which the optimiser reports.
    explicit NewSyncParentIdentifier(DriveDbId value) : m_value(value) {}
    explicit NewSyncParentIdentifier(Transitive value) : m_value(value) {}

    std::variant<DriveDbId, Transitive> m_value;
};

} // namespace Lumora
