/*
 * Keeps a toolbar's items as its action list, addressed by object name, and tracks which window
 * the toolbar serves. Setting a delegate fills the list once, and each insertion goes through
 * makeItem(), which makes the two spaces here and asks the delegate for the rest. Installing swaps
 * out the window's previous toolbar, and m_window is the mark by which installedIn() tells the
 * current one from those taken out.
 */
#include "LumoraCoreUI/Widgets/Navigation/SplitView/Toolbar.h"

#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarDelegate.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemIdentifier.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarSpaceItem.h"

#include <QMainWindow>
#include <QUuid>

namespace Lumora {

Toolbar::Toolbar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

void Toolbar::setDelegate(ToolbarDelegate *delegate)
{
    m_delegate = delegate;
    if (!m_delegate || m_hasDefaultItems)
        return;
    // Setting a delegate again must not add the defaults twice. Each item goes in at the current
    // count, so four defaults land at 0, 1, 2 and 3 in the delegate's order.
    m_hasDefaultItems = true;
    for (const QString &identifier : m_delegate->toolbarDefaultItemIdentifiers(*this))
        insertItem(identifier, static_cast<int>(actions().size()));
}

void Toolbar::lockConfiguration()
{
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    toggleViewAction()->setEnabled(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // As tall as with a button in it, whatever it holds: a page that adds or drops one (going
    // back) does not move the window's content.
    QAction probe(this);
    addAction(&probe);
    setMinimumHeight(sizeHint().height());
    removeAction(&probe);
}

int Toolbar::indexOfItem(const QString &identifier) const
{
    const QList<QAction *> items = actions();
    for (int index = 0; index < items.size(); ++index)
        if (items.at(index)->objectName() == identifier)
            return index;
    // Callers test for a negative index to learn that the item is absent.
    return -1;
}

QAction *Toolbar::item(const QString &identifier) const
{
    const int index = indexOfItem(identifier);
    return index < 0 ? nullptr : actions().at(index);
}

std::unique_ptr<QAction> Toolbar::makeItem(const QString &identifier)
{
    if (identifier == ToolbarItemIdentifier::space())
        return std::make_unique<ToolbarSpaceItem>(ToolbarSpaceItem::Kind::fixed);
    if (identifier == ToolbarItemIdentifier::flexibleSpace())
        return std::make_unique<ToolbarSpaceItem>(ToolbarSpaceItem::Kind::flexible);
    return m_delegate ? m_delegate->toolbarItem(*this, identifier, true) : nullptr;
}

void Toolbar::insertItem(const QString &identifier, int index)
{
    std::unique_ptr<QAction> made = makeItem(identifier);
    if (!made)
        return;
    QAction *newItem = made.release();
    // From here the toolbar owns the item, which is named before it is inserted so that lookups by
    // identifier find it.
    newItem->setParent(this);
    newItem->setObjectName(identifier);
    const QList<QAction *> items = actions();
    // A null "before" action appends: with four items, index 2 inserts before the third, while 4
    // or -1 puts the item at the end.
    insertAction(index >= 0 && index < items.size() ? items.at(index) : nullptr, newItem);
    // A plain action gets a button made by the toolbar: name it too, so it is found like the rest.
    if (QWidget *button = widgetForAction(newItem); button && button->objectName().isEmpty())
        button->setObjectName(identifier);
}

void Toolbar::removeItem(int index)
{
    const QList<QAction *> items = actions();
    if (index < 0 || index >= items.size())
        return;
    QAction *removed = items.at(index);
    // This takes the item out of actions() at once, so lookups miss it and later indices shift
    // down before it is deleted.
    removeAction(removed);
    // The item may be the one whose click is being handled.
    removed->deleteLater();
}

void Toolbar::installIn(QMainWindow &window)
{
    if (m_window == &window)
        return;
    if (Toolbar *previous = installedIn(&window)) {
        window.removeToolBar(previous);
        // A removed toolbar is hidden but stays the window's child, so without this reset
        // installedIn() could still return it.
        previous->m_window = nullptr;
    }
    window.addToolBar(Qt::TopToolBarArea, this);
    // Qt keeps a toolbar hidden after removing it from a main window, so one added again has to be
    // shown explicitly.
    show();
    m_window = &window;
}

Toolbar *Toolbar::installedIn(const QWidget *window)
{
    if (!window)
        return nullptr;
    const QList<Toolbar *> toolbars = window->findChildren<Toolbar *>(Qt::FindDirectChildrenOnly);
    for (Toolbar *toolbar : toolbars)
        if (toolbar->m_window == window)
            return toolbar;
    return nullptr;
}

} // namespace Lumora
