#pragma once

#include "LumoraCoreUI/DisplayValues/UISynchroMode.h"

#include <QWidget>

#include <memory>

namespace Lumora {

class LumoraLocalizable;
class PlatformFeatures;

// One row of the synchronisation mode picker: the mode's badge beside its title and
// description.
class UISynchroModeCell : public QWidget {
    Q_OBJECT

public:
    UISynchroModeCell(UISynchroMode mode, const LumoraLocalizable &texts,
                      std::shared_ptr<const PlatformFeatures> features, QWidget *parent);

    UISynchroMode mode() const { return m_mode; }
    static QString title(UISynchroMode mode, const LumoraLocalizable &texts);

private:
    UISynchroMode m_mode;
};

} // namespace Lumora
