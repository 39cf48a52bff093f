#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

#include <memory>

namespace Lumora {

class NavigableRouter;
class UpdateRequiredModel;
class UpdateRequiredView;

// The main window's screen while the engine requires an update: a titled pane around
// UpdateRequiredView, under the main content's router.
class UpdateRequiredViewController final : public TitledViewController {
    Q_OBJECT

public:
    UpdateRequiredViewController(std::shared_ptr<NavigableRouter> mainViewRouter,
                                 std::unique_ptr<UpdateRequiredModel> model, const MainWindowScreenServices &services,
                                 QWidget *parent = nullptr);

    UpdateRequiredView *updateRequiredView() const;
};

} // namespace Lumora
