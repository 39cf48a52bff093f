#pragma once

#include "Lumora/Routers/MainViewDetail.h"
#include "Lumora/Routers/RouterTab.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// The tabs of the main window; each starts on the page of the same name.
enum class MainViewTab : quint8 { home, activities, storage, blockingError };

template <>
struct RouterTabTraits<MainViewTab> {
    using Detail = MainViewDetail;
    static QList<MainViewDetail> rootPath(MainViewTab tab);
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::MainViewTab, "MainViewTab");
