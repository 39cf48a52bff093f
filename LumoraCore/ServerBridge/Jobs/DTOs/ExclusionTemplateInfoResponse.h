#pragma once

#include "LumoraCore/Models/DTOs/ExclusionTemplateInfo.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QList>
#include <QString>

// The bodies of the file-name exclusion template requests.

namespace Lumora {

// One template as the front end receives it. Fields named after C++ keywords carry a trailing
// underscore; their keys are the plain names.
struct ExclusionTemplateInfoResponse {
    QString template_;     // "template"
    bool warning = false;  // shown as the notify switch
    bool default_ = false; // "default": from the engine's default list

    static ExclusionTemplateInfoResponse decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// One template as the front end sends it: the same fields and coding.
struct ExclusionTemplateInfoExchange {
    QString template_;
    bool warning = false;
    bool default_ = false;

    static ExclusionTemplateInfoExchange decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// ExclusionTemplateInfo.init(response:) and Array<ExclusionTemplateInfo>.init(responses:): field
// by field, in the reply's order, nothing dropped or merged.
ExclusionTemplateInfo makeExclusionTemplateInfo(const ExclusionTemplateInfoResponse &response);
QList<ExclusionTemplateInfo> makeExclusionTemplateInfos(const QList<ExclusionTemplateInfoResponse> &responses);

// Request body of EXCLTEMPL_GETEXCLUDED: a file name to test against the templates.
struct ExclusionTemplateGetExcludedQuery {
    QString name;

    static ExclusionTemplateGetExcludedQuery decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Reply body of EXCLTEMPL_GETEXCLUDED.
struct ExclusionTemplateGetExcludedResponse {
    bool isExcluded = false;

    static ExclusionTemplateGetExcludedResponse decode(const JsonReader &json)
    {
        return {json.read<bool>("isExcluded")};
    }
    void encode(JsonWriter &json) const { json.write("isExcluded", isExcluded); }
};

// Request body of EXCLTEMPL_GETLIST: true asks for the built-in list, false for the user's.
struct ExclusionTemplateGetListQuery {
    bool default_ = false; // "default"

    static ExclusionTemplateGetListQuery decode(const JsonReader &json) { return {json.read<bool>("default")}; }
    void encode(JsonWriter &json) const { json.write("default", default_); }
};

// Reply body of EXCLTEMPL_GETLIST, in the engine's order.
struct ExclusionTemplateGetListResponse {
    QList<ExclusionTemplateInfoResponse> exclusionTemplateList;

    static ExclusionTemplateGetListResponse decode(const JsonReader &json)
    {
        return {json.read<ListOf<ExclusionTemplateInfoResponse>>("exclusionTemplateList")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<ListOf<ExclusionTemplateInfoResponse>>("exclusionTemplateList", exclusionTemplateList);
    }
};

// Request body of EXCLTEMPL_SETUSERLIST: the complete new user list (always the user's).
struct ExclusionTemplateSetUserListQuery {
    QList<ExclusionTemplateInfoExchange> exclusionTemplateList;

    static ExclusionTemplateSetUserListQuery decode(const JsonReader &json)
    {
        return {json.read<ListOf<ExclusionTemplateInfoExchange>>("exclusionTemplateList")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<ListOf<ExclusionTemplateInfoExchange>>("exclusionTemplateList", exclusionTemplateList);
    }
};

// Reply body of EXCLTEMPL_SETUSERLIST: reads nothing, so any "params" value is accepted.
struct ExclusionTemplateSetUserListResponse {
    static ExclusionTemplateSetUserListResponse decode(const JsonReader &) { return {}; }
    void encode(JsonWriter &) const {}
};

} // namespace Lumora
