#pragma once

#include "LumoraCoreUI/Models/UIs/Parameters/UIExclusionAppInfo.h"
#include "LumoraCoreUI/Models/UIs/Parameters/UIExclusionTemplateInfo.h"

namespace Lumora {

// The four lists of the synchronisation-rules pages: the engine's defaults and the user's own,
// for patterns and for applications. Empty by default.
struct UIExclusionInfo {
    QList<UIExclusionTemplateInfo> defaultExcludedTemplates;
    QList<UIExclusionTemplateInfo> userExcludedTemplates;
    QList<UIExclusionAppInfo> defaultExcludedApps;
    QList<UIExclusionAppInfo> userExcludedApps;
};

} // namespace Lumora
