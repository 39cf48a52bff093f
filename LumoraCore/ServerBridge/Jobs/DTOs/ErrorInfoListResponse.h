/*
 * Carries a list of error records to and from JSON under a single key; how each element is coded
 * is left to ErrorInfoMetadata, so field changes belong there.
 */
#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoMetadata.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QList>

namespace Lumora {

// Reply body of ERROR_INFOLIST, in the engine's order.
struct ErrorInfoListResponse {
    QList<ErrorInfoMetadata> errorInfoList;

    static ErrorInfoListResponse decode(const JsonReader &json)
    {
        return {json.read<ListOf<ErrorInfoMetadata>>("errorInfoList")};
    }
    void encode(JsonWriter &json) const { json.write<ListOf<ErrorInfoMetadata>>("errorInfoList", errorInfoList); }
};

} // namespace Lumora
