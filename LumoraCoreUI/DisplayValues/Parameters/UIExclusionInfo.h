#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIExclusionAppInfo.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIExclusionTemplateInfo.h"

namespace Lumora {

// The four lists of the synchronisation-rules pages: the engine's defaults and the user's own,
// for patterns and for applications. Empty by default.
struct UIExclusionInfo {
    QList<UIExclusionTemplateInfo> defaultExcludedTemplates;
    QList<UIExclusionTemplateInfo> userExcludedTemplates;
    QList<UIExclusionAppInfo> defaultExcludedApps;
    QList<UIExclusionAppInfo> userExcludedApps;

    friend bool operator==(const UIExclusionInfo &, const UIExclusionInfo &) = default;
};

} // namespace Lumora
