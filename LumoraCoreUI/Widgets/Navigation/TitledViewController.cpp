/*
 * Lays out a page's content edge to edge and, on being shown, pushes the page's state into the
 * window around it. It writes the title to the window and its toolbar, then adds, retargets or
 * removes the go-back item according to the router. The toolbar is looked up in the window each
 * time and not stored, so it must be installed before the page is shown for these updates to reach
 * it.
 */
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

#include "LumoraCoreUI/Widgets/Navigation/NavigableRouter.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/GoBackToolbarItem.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/Toolbar.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemIdentifier.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarTitleItem.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace Lumora {

TitledViewController::TitledViewController(QString toolbarTitle, std::shared_ptr<NavigableRouter> navigableRouter,
                                           QWidget *contentView, QWidget *parent)
    : QWidget(parent), m_toolbarTitle(std::move(toolbarTitle)), m_navigableRouter(std::move(navigableRouter)),
      m_contentView(contentView)
{
    setObjectName(QStringLiteral("TitledViewController"));
    // The page can take keyboard focus in its window.
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_contentView) {
        m_contentView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(m_contentView);
    }
}

void TitledViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restored window; the page itself
    // has not changed, so nothing is refreshed.
    if (event->spontaneous())
        return;
    updateTitle();
    updateGoBack();
}

void TitledViewController::updateTitle()
{
    QWidget *host = window();
    // A page that is its own window has no host to title.
    if (host == this)
        return;
    // Qt cannot hide a window's own title text: the window keeps the page title, and the
    // toolbar's title item shows it too.
    host->setWindowTitle(m_toolbarTitle);
    Toolbar *toolbar = Toolbar::installedIn(host);
    if (!toolbar)
        return;
    if (auto *titleItem = qobject_cast<ToolbarTitleItem *>(toolbar->item(ToolbarItemIdentifier::titleLabel())))
        titleItem->setStringValue(m_toolbarTitle);
}

void TitledViewController::updateGoBack()
{
    QWidget *host = window();
    Toolbar *toolbar = host == this ? nullptr : Toolbar::installedIn(host);
    if (!toolbar)
        return;
    // A page without a router counts as not deep, so it also removes a button left by an earlier
    // page.
    const bool deep = m_navigableRouter && m_navigableRouter->hasDeepNavigated();
    const int goBackIndex = toolbar->indexOfItem(ToolbarItemIdentifier::goBack());
    if (!deep) {
        if (goBackIndex >= 0)
            toolbar->removeItem(goBackIndex);
        return;
    }
    if (goBackIndex < 0) {
        // Inserting at the title's index puts the button just before it: with the title at 2, the
        // button takes 2 and the title moves to 3. Without a title item the button goes last.
        const int titleIndex = toolbar->indexOfItem(ToolbarItemIdentifier::titleLabel());
        toolbar->insertItem(ToolbarItemIdentifier::goBack(),
                            titleIndex >= 0 ? titleIndex : static_cast<int>(toolbar->actions().size()));
    }
    // Re-targeted on every show: an item kept from an earlier page acts on this one.
    if (QAction *item = toolbar->item(ToolbarItemIdentifier::goBack())) {
        // Passing the page as receiver ends the connection when the page is destroyed, so the
        // captured pointer is not used after that.
        if (auto *goBack = qobject_cast<GoBackToolbarItem *>(item))
            goBack->setTarget(this, [this] { goBackInHistory(); });
        // The item is created disabled, so it must be enabled here before it can be clicked.
        item->setEnabled(true);
    }
}

// Drops one level from the router and leaves the toolbar alone; the button is reconsidered at the
// next show.
void TitledViewController::goBackInHistory()
{
    if (m_navigableRouter)
        m_navigableRouter->removeLast(1);
}

} // namespace Lumora
