#pragma once

#include "Lumora/UI/MainMenu/MainMenuEntry.h"

#include <QVariant>

#include <vector>

namespace Lumora {

class LumoraLocalizable;

// The menu bar as data, so its titles, order and shortcuts are checked without widgets.
class MainMenuModel final {
public:
    // The name the application's own items carry: the configured name when it is text,
    // otherwise "Lumora".
    static QString applicationName(const QVariant &configuredName);

    // Application, File, Edit, View and Window, in that order.
    static std::vector<MainMenuSection> sections(const LumoraLocalizable &texts, const QString &applicationName);
};

} // namespace Lumora
