#pragma once

#include "Lumora/UI/MainMenu/MainMenuAction.h"

#include <QKeySequence>
#include <QString>

#include <optional>
#include <vector>

namespace Lumora {

// One row of a menu: a separator, or a titled item with its action and shortcut.
struct MainMenuEntry {
    QString title;
    std::optional<MainMenuAction> action;
    QKeySequence shortcut;

    bool isSeparator() const { return !action.has_value() && title.isEmpty(); }
    bool operator==(const MainMenuEntry &) const = default;
};

// One top-level menu and its rows in order.
struct MainMenuSection {
    QString title;
    std::vector<MainMenuEntry> entries;

    bool operator==(const MainMenuSection &) const = default;
};

} // namespace Lumora
