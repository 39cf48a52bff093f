/*
 * Builds the rows for excluded file-name patterns from engine records or from user input, and
 * turns lists of them back into engine records. Both flags survive the round trip, and a pattern
 * built from text and a warning alone is marked as not default.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIExclusionTemplateInfo.h"

#include "LumoraCore/Models/DTOs/ExclusionTemplateInfo.h"

namespace Lumora {

UIExclusionTemplateInfo::UIExclusionTemplateInfo(QString aDisplayName, bool isDefault, bool aWarning)
    : displayName(std::move(aDisplayName)), default_(isDefault), warning(aWarning)
{
}

// The flags are matched by name: the engine's record has them in the other order.
UIExclusionTemplateInfo::UIExclusionTemplateInfo(const ExclusionTemplateInfo &exclusionTemplateInfo)
    : UIExclusionTemplateInfo(exclusionTemplateInfo.template_, exclusionTemplateInfo.default_,
                              exclusionTemplateInfo.warning)
{
}

UIExclusionTemplateInfo::UIExclusionTemplateInfo(QString template_, bool aWarning)
    : UIExclusionTemplateInfo(std::move(template_), false, aWarning)
{
}

// Covers each field that operator== compares, so equal rows hash alike.
size_t qHash(const UIExclusionTemplateInfo &info, size_t seed)
{
    return qHashMulti(seed, info.displayName, info.default_, info.warning);
}

QList<ExclusionTemplateInfo> toExclusionTemplateInfo(const QList<UIExclusionTemplateInfo> &templates)
{
    QList<ExclusionTemplateInfo> result;
    result.reserve(templates.size());
    // Filled by position with warning before default_. Both are bool, so swapping them would
    // compile and silently turn a default pattern into one with a warning.
    for (const auto &info : templates)
        result.append(ExclusionTemplateInfo{info.displayName, info.warning, info.default_});
    return result;
}

} // namespace Lumora
