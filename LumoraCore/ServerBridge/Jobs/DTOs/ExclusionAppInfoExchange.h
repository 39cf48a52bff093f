#pragma once

#include "LumoraCore/Models/DTOs/ExclusionAppInfo.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QList>
#include <QMap>
#include <QString>

// The bodies of the excluded-applications requests.

namespace Lumora {

// One excluded application, received and sent.
struct ExclusionAppInfoExchange {
    QString appId;
    QString description;
    bool def = false; // from the engine's default list

    static ExclusionAppInfoExchange decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// ExclusionAppInfo.init(response:) and Array<ExclusionAppInfo>.init(responses:): field by field,
// in the reply's order, nothing dropped or merged.
ExclusionAppInfo makeExclusionAppInfo(const ExclusionAppInfoExchange &response);
QList<ExclusionAppInfo> makeExclusionAppInfos(const QList<ExclusionAppInfoExchange> &responses);

// Request body of EXCLAPP_GETLIST: true asks for the built-in list, false for the user's.
struct ExclusionAppGetListQuery {
    bool default_ = false; // "default"

    static ExclusionAppGetListQuery decode(const JsonReader &json) { return {json.read<bool>("default")}; }
    void encode(JsonWriter &json) const { json.write("default", default_); }
};

// Reply body of EXCLAPP_GETLIST, in the engine's order.
struct ExclusionAppGetListResponse {
    QList<ExclusionAppInfoExchange> applicationList;

    static ExclusionAppGetListResponse decode(const JsonReader &json)
    {
        return {json.read<ListOf<ExclusionAppInfoExchange>>("applicationList")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<ListOf<ExclusionAppInfoExchange>>("applicationList", applicationList);
    }
};

// Request body of EXCLAPP_SETLIST: which list to replace, and its complete new content.
struct ExclusionAppSetListQuery {
    bool default_ = false; // "default"
    QList<ExclusionAppInfoExchange> applicationList;

    static ExclusionAppSetListQuery decode(const JsonReader &json)
    {
        return {json.read<bool>("default"), json.read<ListOf<ExclusionAppInfoExchange>>("applicationList")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("default", default_);
        json.write<ListOf<ExclusionAppInfoExchange>>("applicationList", applicationList);
    }
};

// Reply body of EXCLAPP_SETLIST: reads nothing, so any "params" value is accepted.
struct ExclusionAppSetListResponse {
    static ExclusionAppSetListResponse decode(const JsonReader &) { return {}; }
    void encode(JsonWriter &) const {}
};

// Reply body of EXCLAPP_GET_FETCHING_APP_LIST: keys in clear, values Base64.
struct ExclusionAppGetFetchingAppListResponse {
    QMap<QString, QString> applicationTable;

    static ExclusionAppGetFetchingAppListResponse decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

} // namespace Lumora
