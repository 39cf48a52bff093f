#pragma once

#include "LumoraCoreUI/Widgets/Content/InformationBlockView.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// Counts the shown synchronisation's errors and leads to their list; it cannot be closed.
class SynchroErrorsInformationBlockView : public InformationBlockView {
    Q_OBJECT

public:
    // The router is resolved from the container when the button is pressed.
    SynchroErrorsInformationBlockView(qint64 errorCount, const LumoraLocalizable &texts,
                                      QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    // The count's title read as Markdown; empty when it cannot be read.
    static StyledText title(qint64 errorCount, const LumoraLocalizable &texts);
    // The errors list pushed on the activities tab.
    static void navigateToErrors(QuorvantixDI::SimpleResolvable &container);
};

} // namespace Lumora
