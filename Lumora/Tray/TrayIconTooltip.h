#pragma once

#include "Lumora/Tray/UISynchroStateContext.h"

#include <QList>
#include <QString>

namespace Lumora {

class LumoraLocalizable;

// The tray's tooltip: empty for no synchronisation, the status line alone for one, and for
// several one line per synchronisation in list order, "<folder name> - <status line>", joined
// by line feeds with none after the last.
class TrayIconTooltip {
public:
    static QString generate(const QList<UISynchroStateContext> &contexts, const LumoraLocalizable &texts);
};

} // namespace Lumora
