#pragma once

#include <QStringList>

#include <memory>

class QAction;

namespace Lumora {

class Toolbar;

// What a toolbar asks its owner: which items it may hold, which it starts with, and a new
// item for an identifier. A subclass extending an owner's toolbar calls the base first and
// appends its own identifiers, and makes its own item only where the base made none.
class ToolbarDelegate {
public:
    virtual ~ToolbarDelegate() = default;

    virtual QStringList toolbarAllowedItemIdentifiers(const Toolbar &toolbar) const = 0;
    virtual QStringList toolbarDefaultItemIdentifiers(const Toolbar &toolbar) const = 0;
    // A new item on every call; none for an identifier the delegate does not know.
    virtual std::unique_ptr<QAction> toolbarItem(const Toolbar &toolbar, const QString &identifier,
                                                 bool willBeInserted) = 0;
};

} // namespace Lumora
