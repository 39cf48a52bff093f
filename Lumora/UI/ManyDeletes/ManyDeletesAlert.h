#pragma once

#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>

namespace Lumora {

class LumoraLocalizable;

// The two many-deletions questions as alerts, buttons in the order their responses count
// (the first answers 1000, the next 1001, then 1002).
struct ManyDeletesAlert {
    AlertBox *alert = nullptr;
    QList<QPointer<QAbstractButton>> buttons;

    // A warning: Close, Close and don't ask again, Open the Recycle Bin.
    static ManyDeletesAlert softLimit(const LumoraLocalizable &texts, quint64 nbFiles);
    // A real question: Restore the files, or Delete online as well (destructive).
    static ManyDeletesAlert hardLimit(const LumoraLocalizable &texts, quint64 nbFiles);
};

} // namespace Lumora
