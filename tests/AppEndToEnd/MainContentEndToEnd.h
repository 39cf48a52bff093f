/*
 * Builds the main window's content over the connected core and selects synchronisations in it for
 * the tests derived from it. openMainContent() comes first, as it sets the controller that
 * select() uses. Both contain ASSERTs that leave only the helper, so callers check
 * HasFatalFailure().
 */
#pragma once

#include "ApplicationEndToEnd.h"
#include "Lumora/AppDelegate.h"
#include "Lumora/UI/MainWindow/MainView/MainViewController.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/MainWindowScreens.h"

#include <QMainWindow>

#include <memory>

namespace AppEndToEnd {

// The main window's content in front of the stand-in, with the application's real delegate.
class MainContentEndToEnd : public ApplicationEndToEnd {
protected:
    // The window goes before the delegate its views may still reach through the container.
    ~MainContentEndToEnd() override
    {
        window.reset();
        delegate.reset();
        TestSupport::drainEvents();
    }

    // Shows the content once a synchronisation is selected.
    void openMainContent()
    {
        using namespace Lumora;
        delegate = std::make_unique<AppDelegate>(core->container, AppDelegate::Launch{}, AppDelegate::Steps{});
        // A pointer without ownership: the fixture alone deletes the delegate.
        core->container.store(QuorvantixDI::Factory::of<AppDelegating>([d = delegate.get()](const auto &, auto &) {
            return std::shared_ptr<AppDelegating>(std::shared_ptr<AppDelegating>(), d);
        }));
        window = std::make_unique<QMainWindow>();
        std::unique_ptr<QWidget> content = MainWindowScreens::makeMainContent(*container());
        // Cast before release() empties the unique_ptr; from then on the window owns the content.
        controller = qobject_cast<MainViewController *>(content.get());
        window->setCentralWidget(content.release());
        window->resize(windowSize);
        window->show();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(waitUntil([&] { return controller->viewModel().currentSynchro().has_value(); }));
    }

    // The id must exist in the core, as the result is dereferenced at once.
    void select(qint64 synchroDbId)
    {
        controller->viewModel().setCurrentSynchro(Lumora::UISynchro(*core->synchro(qint32(synchroDbId))));
        ASSERT_TRUE(waitUntil([&] {
            const auto current = controller->viewModel().currentSynchro();
            return current && current->dbId == synchroDbId;
        }));
    }

    // Set before openMainContent() by a page that needs more room.
    QSize windowSize{1000, 700};
    std::unique_ptr<Lumora::AppDelegate> delegate;
    std::unique_ptr<QMainWindow> window;
    // Not owned; it dies with the window.
    Lumora::MainViewController *controller = nullptr;
};

} // namespace AppEndToEnd
