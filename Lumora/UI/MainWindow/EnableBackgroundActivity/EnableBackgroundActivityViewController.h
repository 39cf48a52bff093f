#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"

#include <QWidget>

#include <memory>

namespace Lumora {

class EnableBackgroundActivityView;
class MainWindowRouter;
class XPCConnectionProvider;

// The main window's screen while the agent is gone and the engine with it: hosts
// EnableBackgroundActivityView, whose button reconnects to the agent and goes back to waiting.
class EnableBackgroundActivityViewController final : public QWidget {
    Q_OBJECT

public:
    EnableBackgroundActivityViewController(std::shared_ptr<XPCConnectionProvider> connectionProvider,
                                           std::shared_ptr<MainWindowRouter> router,
                                           const MainWindowScreenServices &services, QWidget *parent = nullptr);

    EnableBackgroundActivityView *rootView() const { return m_rootView; }

    // Starts the reconnection without waiting for it and shows the preloading screen at once: the
    // connection states decide what follows.
    static void reconnectToLoginAgentAndProceed(const std::shared_ptr<XPCConnectionProvider> &connectionProvider,
                                                MainWindowRouter &router);

private:
    EnableBackgroundActivityView *m_rootView;
};

} // namespace Lumora
