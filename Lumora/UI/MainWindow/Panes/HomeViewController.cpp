/*
 * Hosts the home page in a titled pane, placed in a scroll area first. The public constructor
 * builds the view, wraps it and gathers the services; the private one passes the scroll area, not
 * the view, to the base class as its content.
 */
#include "Lumora/UI/MainWindow/Panes/HomeViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Home/HomeView.h"
#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"

#include <QScrollArea>

namespace Lumora {

namespace {

// The page scrolls rather than squeezing its cards when the window is shorter than its content.
QWidget *scrollingHomePage(QWidget *home)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("homeScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the viewport's size; once the viewport is smaller than the page's
    // minimum, the page keeps that minimum and scrolls.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // The scroll area takes ownership of the page here, which is why HomeView can be made with a
    // null parent.
    scroll->setWidget(home);
    return scroll;
}

} // namespace

HomeViewController::HomeViewController(QuorvantixDI::SimpleResolvable &container,
                                       CurrentSynchroProviding &currentSynchro, WelcomeFlagProviding &welcome,
                                       QWidget *parent)
    : HomeViewController(MainPaneServices(container),
                         scrollingHomePage(new HomeView(currentSynchro, welcome, container, nullptr)), parent)
{
}

HomeViewController::HomeViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent)
    : TitledViewController(services.items.home().title(), services.router, contentView, parent)
{
}

} // namespace Lumora
