#pragma once

#include "Lumora/Routers/PreferencesViewDetail.h"
#include "Lumora/Routers/RouterTab.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// The tabs of the preferences window; each starts on the page of the same name.
enum class PreferencesViewTab : quint8 { general, accounts, advanced };

template <>
struct RouterTabTraits<PreferencesViewTab> {
    using Detail = PreferencesViewDetail;
    static QList<PreferencesViewDetail> rootPath(PreferencesViewTab tab);
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::PreferencesViewTab, "PreferencesViewTab");
