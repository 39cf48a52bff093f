#pragma once

#include "LumoraCoreUI/Widgets/Content/InformationBlockView.h"

class QBoxLayout;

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

    // Where a page shows the block: at `index` of `layout`, its texts lined up with icon-led
    // blocks or not.
    struct Place {
        QBoxLayout *layout;
        int index;
        bool besideIconBlocks;
    };

    qint64 errorCount() const { return m_errorCount; }

    // Keeps `block` showing `errorCount` in its place: another count replaces it, none below 1
    // removes it. A replaced block is deleted later, since its own button may be the one whose
    // click is being handled.
    static void update(SynchroErrorsInformationBlockView *&block, qint64 errorCount, Place place,
                       const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container);
    // The count's title read as Markdown; empty when it cannot be read.
    static StyledText title(qint64 errorCount, const LumoraLocalizable &texts);
    // The errors list pushed on the activities tab.
    static void navigateToErrors(QuorvantixDI::SimpleResolvable &container);

private:
    qint64 m_errorCount;
};

} // namespace Lumora
