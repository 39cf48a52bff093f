#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIExclusionItem.h"

#include <QList>

namespace Lumora {

struct ExclusionAppInfo;

// An application whose files are not synchronised.
struct UIExclusionAppInfo {
    QString app;           // the identifier the engine stores
    bool default_ = false; // from the engine's default list
    QString displayName;   // the application's description

    UIExclusionAppInfo(QString app, bool isDefault, QString displayName);
    explicit UIExclusionAppInfo(const ExclusionAppInfo &exclusionAppInfo);
    // An application the user added.
    UIExclusionAppInfo(QString app, QString description);

    // The description, not the identifier: two applications of one description share it.
    QString id() const { return displayName; }

    friend bool operator==(const UIExclusionAppInfo &, const UIExclusionAppInfo &) = default;
};

size_t qHash(const UIExclusionAppInfo &info, size_t seed = 0);

static_assert(UIExclusionItem<UIExclusionAppInfo>);

// Element by element, in order.
QList<ExclusionAppInfo> toExclusionAppInfo(const QList<UIExclusionAppInfo> &apps);

} // namespace Lumora
