#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIExclusionItem.h"

#include <QList>

namespace Lumora {

struct ExclusionTemplateInfo;

// A file-name pattern that is not synchronised.
struct UIExclusionTemplateInfo {
    QString displayName;   // the pattern
    bool default_ = false; // from the engine's default list
    bool warning = false;

    UIExclusionTemplateInfo(QString displayName, bool isDefault, bool warning);
    explicit UIExclusionTemplateInfo(const ExclusionTemplateInfo &exclusionTemplateInfo);
    // A pattern of the user's own.
    UIExclusionTemplateInfo(QString template_, bool warning);

    QString id() const { return displayName; }

    friend bool operator==(const UIExclusionTemplateInfo &, const UIExclusionTemplateInfo &) = default;
};

size_t qHash(const UIExclusionTemplateInfo &info, size_t seed = 0);

static_assert(UIExclusionItem<UIExclusionTemplateInfo>);

// Element by element, in order.
QList<ExclusionTemplateInfo> toExclusionTemplateInfo(const QList<UIExclusionTemplateInfo> &templates);

} // namespace Lumora
