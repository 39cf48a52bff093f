/*
 * Fills the screen with the background activity view and gives it a callback that starts a
 * reconnection and changes the route. The reconnection runs detached, so its result does not come
 * back to this widget.
 */
#include "Lumora/UI/MainWindow/EnableBackgroundActivity/EnableBackgroundActivityViewController.h"

#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/UI/MainWindow/EnableBackgroundActivity/EnableBackgroundActivityView.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"
#include "Platform/Async/Spawn.h"

#include <QVBoxLayout>

namespace Lumora {

namespace {

// The pointer is taken by value so that the coroutine's frame shares ownership of the provider
// across the suspension; a reference could dangle once the screen and its callback are gone.
QCoro::Task<> reconnectToLoginAgentDetached(std::shared_ptr<XPCConnectionProvider> connectionProvider)
{
    co_await connectionProvider->reconnectToLoginAgent();
}

} // namespace

EnableBackgroundActivityViewController::EnableBackgroundActivityViewController(
    std::shared_ptr<XPCConnectionProvider> connectionProvider, std::shared_ptr<MainWindowRouter> router,
    const MainWindowScreenServices &services, QWidget *parent)
    : QWidget(parent), m_rootView(new EnableBackgroundActivityView(
                           services, [connectionProvider = std::move(connectionProvider), router = std::move(router)] {
                               // The callback owns both shared pointers and does not capture the
                               // widget. The router is dereferenced on the click, so it must not
                               // be null.
                               reconnectToLoginAgentAndProceed(connectionProvider, *router);
                           }))
{
    setObjectName(QStringLiteral("EnableBackgroundActivityViewController"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rootView);
}

void EnableBackgroundActivityViewController::reconnectToLoginAgentAndProceed(
    const std::shared_ptr<XPCConnectionProvider> &connectionProvider, MainWindowRouter &router)
{
    Platform::runDetached(reconnectToLoginAgentDetached(connectionProvider),
                          QStringLiteral("EnableBackgroundActivity.reconnectToLoginAgent"));
    router.navigate(WindowRoute::preloading(false));
}

} // namespace Lumora
