#pragma once

#include "LumoraCoreUI/DisplayValues/UIBlockingError.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct MainPaneServices;

// What keeps the selected synchronisation from running; titled like home, whose place it takes.
class BlockingErrorViewController final : public TitledViewController {
    Q_OBJECT

public:
    BlockingErrorViewController(QuorvantixDI::SimpleResolvable &container, const UIBlockingError &blockingError,
                                QWidget *parent = nullptr);

private:
    BlockingErrorViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent);
};

} // namespace Lumora
