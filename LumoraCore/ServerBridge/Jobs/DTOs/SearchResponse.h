#pragma once

#include "LumoraCore/Models/Engine/NodeType.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QList>
#include <QString>

namespace Lumora {

// One search hit of a synchronised drive.
struct SearchResponse {
    QString id; // the item's node id
    QString name;
    LMC::NodeType type = LMC::NodeType::Unknown;
    QString path;
    qint64 modifiedTime = 0; // seconds since 1970-01-01 00:00 UTC
    qint64 size = 0;
    bool isAvailableLocally = false;
    bool isHydrated = false; // content on disk, not only an on-demand placeholder

    static SearchResponse decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Reply body of DRIVE_SEARCH: one page of hits and where the next page starts.
struct SearchInfoList {
    QList<SearchResponse> searchInfoList;
    bool hasMore = false;
    QString cursor;

    static SearchInfoList decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

} // namespace Lumora
