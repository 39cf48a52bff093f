#pragma once

#include "Lumora/UI/MainMenu/SearchSheetTarget.h"

#include <functional>

namespace Lumora {

class MainWindowController;

// Find's target: the main window, once it has been built. The window is built lazily, so the
// target asks for it each time instead of holding it.
class MainWindowSearchTarget final : public SearchSheetTarget {
public:
    explicit MainWindowSearchTarget(std::function<MainWindowController *()> mainWindow)
        : m_mainWindow(std::move(mainWindow))
    {
    }

    QWidget *searchWindow() const override;
    void showSearchSheet() override;

private:
    std::function<MainWindowController *()> m_mainWindow;
};

} // namespace Lumora
