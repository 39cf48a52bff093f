/*
 * Makes the main window's pages from a table with one row per kind, each holding a function for
 * the title and one for the content. makeMainPane settles the kind, then hands the table, the
 * context and the main router to makePane. The functions capture nothing and read what they need
 * from the context, so the table can be a constant shared by every call.
 */
#include "Lumora/UI/MainWindow/Panes/MainPanes.h"

#include "Lumora/UI/MainWindow/Activities/ActivitiesView.h"
#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorView.h"
#include "Lumora/UI/MainWindow/Conflicts/ConflictsListView.h"
#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsView.h"
#include "Lumora/UI/MainWindow/Home/HomeView.h"
#include "Lumora/UI/MainWindow/Storage/StorageView.h"
#include "LumoraCoreUI/Widgets/Navigation/PaneTable.h"

#include <QScrollArea>

#include <array>

namespace Lumora {

namespace {

using Kind = MainViewDetail::Kind;
using Context = MainPaneContext;

// The page scrolls rather than squeezing its cards when the window is shorter than its content.
QWidget *scrollingHomePage(QWidget *home)
{
    // HomeViewController.cpp wraps its page in the same way with its own copy of this function; a
    // change made here does not reach that one.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("homeScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Without a horizontal bar, a window narrower than the page's minimum width cuts the page off
    // instead of offering a sideways scroll.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(home);
    return scroll;
}

// The main window's hosts keep their own object name; the pages inside carry their own type's name.
const std::array<Pane<Kind, Context>, 7> kPanes{{
    {Kind::home, nullptr, [](const Context &c) { return c.services.items.home().title(); },
     [](const Context &c) {
         // No return type is spelled out because the helper already returns QWidget *; the other
         // rows name it, as their `new` would otherwise give the view's own type.
         return scrollingHomePage(new HomeView(c.currentSynchro, c.welcome, c.container, nullptr));
     }},
    {Kind::activities, nullptr, [](const Context &c) { return c.services.items.activities().title(); },
     [](const Context &c) -> QWidget * { return new ActivitiesView(c.container, nullptr); }},
    {Kind::storage, nullptr, [](const Context &c) { return c.services.items.storage().title(); },
     [](const Context &c) -> QWidget * { return new StorageView(c.currentSynchro, c.container, nullptr); }},
    // Titled like home, whose place it takes.
    {Kind::blockingError, nullptr, [](const Context &c) { return c.services.items.home().title(); },
     [](const Context &c) -> QWidget * { return new BlockingErrorView(*c.blockingError, c.container, nullptr); }},
    {Kind::errors, nullptr, [](const Context &c) { return c.services.texts.errorPageTitle(); },
     [](const Context &c) -> QWidget * { return new ErrorsView(c.currentSynchro, c.container, nullptr); }},
    {Kind::conflictsList, nullptr, [](const Context &c) { return c.services.texts.conflictErrorTitle(); },
     [](const Context &c) -> QWidget * { return new ConflictsListView(c.container, nullptr); }},
    {Kind::quickConflictsResolution, nullptr, [](const Context &c) { return c.services.texts.conflictErrorTitle(); },
     [](const Context &c) -> QWidget * {
         // The conflicts come from the route itself, not from the selection.
         return new QuickConflictsResolutionView(c.container, c.detail.conflicts(), nullptr);
     }},
}};

} // namespace

// The fallback protects the blocking-error row, which dereferences the optional without a check.
// With a detail of kind blockingError and an empty `blockingError`, `kind` becomes home and the
// home row is asked for; with an error present the kind stays as it is.
TitledViewController *makeMainPane(const MainPaneContext &context)
{
    // A blocking-error page without an error to show is home.
    const Kind kind =
        context.detail.kind() == Kind::blockingError && !context.blockingError ? Kind::home : context.detail.kind();
    return makePane<Kind, Context>(kPanes, kind, context, context.services.router);
}

} // namespace Lumora
