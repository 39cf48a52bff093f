/*
 * Builds the rows for excluded applications from engine records or from user input, and turns
 * lists of them back into engine records. The other constructors delegate to the three-argument
 * one, and the default flag survives the round trip.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIExclusionAppInfo.h"

#include "LumoraCore/Models/DTOs/ExclusionAppInfo.h"

namespace Lumora {

UIExclusionAppInfo::UIExclusionAppInfo(QString aApp, bool isDefault, QString aDisplayName)
    : app(std::move(aApp)), default_(isDefault), displayName(std::move(aDisplayName))
{
}

UIExclusionAppInfo::UIExclusionAppInfo(const ExclusionAppInfo &exclusionAppInfo)
    : UIExclusionAppInfo(exclusionAppInfo.appId, exclusionAppInfo.def, exclusionAppInfo.description)
{
}

UIExclusionAppInfo::UIExclusionAppInfo(QString aApp, QString description)
    : UIExclusionAppInfo(std::move(aApp), false, std::move(description))
{
}

// Hashes the same three fields that operator== compares, so equal rows hash alike; a field added
// to the struct belongs here too.
size_t qHash(const UIExclusionAppInfo &info, size_t seed)
{
    return qHashMulti(seed, info.app, info.default_, info.displayName);
}

QList<ExclusionAppInfo> toExclusionAppInfo(const QList<UIExclusionAppInfo> &apps)
{
    QList<ExclusionAppInfo> result;
    result.reserve(apps.size());
    // The record is filled by position, with the description before the flag, unlike the order of
    // the row's own constructor.
    for (const auto &info : apps)
        result.append(ExclusionAppInfo{info.app, info.displayName, info.default_});
    return result;
}

} // namespace Lumora
