#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QList>

// The bodies of the error requests: the error list and conflict resolution.

namespace Lumora {

// Request body of ERROR_INFOLIST: the most error records the engine is asked to return.
struct ErrorInfoListQuery {
    // What the front end always asks for.
    static constexpr qint32 kDefaultLimit = 1000;

    qint32 limit = kDefaultLimit;

    static ErrorInfoListQuery decode(const JsonReader &json) { return {json.read<qint32>("limit")}; }
    void encode(JsonWriter &json) const { json.write("limit", limit); }
};

// Request body of ERROR_RESOLVE_CONFLICTS: the conflicts to settle by keeping the local or the
// remote version. Both lists are always written, also when empty.
struct ErrorResolveConflictsQuery {
    QList<qint32> keepLocalErrorDbIdList;
    QList<qint32> keepRemoteErrorDbIdList;

    static ErrorResolveConflictsQuery decode(const JsonReader &json)
    {
        return {json.read<ListOf<qint32>>("keepLocalErrorDbIdList"),
                json.read<ListOf<qint32>>("keepRemoteErrorDbIdList")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<ListOf<qint32>>("keepLocalErrorDbIdList", keepLocalErrorDbIdList);
        json.write<ListOf<qint32>>("keepRemoteErrorDbIdList", keepRemoteErrorDbIdList);
    }
};

// Request body of ERROR_RESOLVE_CONFLICTS_QUICK: one rule for every listed conflict
// (1 keep the most recent, 2 keep local, 3 keep remote).
struct ErrorResolveConflictsQuickQuery {
    QList<qint32> errorDbIdList;
    LMC::ConflictResolutionStrategy strategy{};

    static ErrorResolveConflictsQuickQuery decode(const JsonReader &json)
    {
        return {json.read<ListOf<qint32>>("errorDbIdList"), json.read<LMC::ConflictResolutionStrategy>("strategy")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<ListOf<qint32>>("errorDbIdList", errorDbIdList);
        json.write("strategy", strategy);
    }
};

} // namespace Lumora
