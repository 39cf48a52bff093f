#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

#include <QLatin1String>
#include <QString>

#include <memory>
#include <span>

class QWidget;

namespace Lumora {

class NavigableRouter;

// One row of a window's table of pages: the kind of page, the host's object name (none keeps the
// host's own), its toolbar title and the page it makes. `Context` is what the window hands every
// page when it makes one.
template <typename Kind, typename Context>
struct Pane {
    Kind kind;
    const char *identifier;
    QString (*title)(const Context &context);
    QWidget *(*page)(const Context &context);
};

// The one host of a window's pages: the page of `kind` under its title, going back through
// `router`. Null for a kind the table does not hold.
template <typename Kind, typename Context>
TitledViewController *makePane(std::span<const Pane<Kind, Context>> table, Kind kind, const Context &context,
                               std::shared_ptr<NavigableRouter> router)
{
    for (const Pane<Kind, Context> &pane : table) {
        if (pane.kind != kind)
            continue;
        auto *host = new TitledViewController(pane.title(context), std::move(router), pane.page(context));
        if (pane.identifier)
            host->setObjectName(QLatin1String(pane.identifier));
        return host;
    }
    return nullptr;
}

} // namespace Lumora
