#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNodeContext.h"
#include "LumoraResources/Assets/ImageAsset.h"

#include <QList>
#include <QString>

#include <array>

namespace Lumora {

class LumoraLocalizable;

// Whose activity the activity tab lists: this computer's (what it sent up) or everyone's.
class VisibleActivities {
public:
    enum Case { myActivityOnly, allActivities };

    constexpr VisibleActivities(Case value) : m_value(value) {}
    constexpr operator Case() const { return m_value; }

    // In the picker's order.
    static constexpr std::array<Case, 2> allCases{myActivityOnly, allActivities};

    QString id() const;
    QString title(const LumoraLocalizable &texts) const;
    ImageAsset icon() const;
    // The usage event's name when the picker chooses it.
    QString matomoName() const;

    // The rows this choice shows, in the delivered order: this computer's are the ones sent up,
    // so a row without a direction is left out of them.
    QList<UISynchroNodeContext> filter(const QList<UISynchroNodeContext> &contexts) const;

private:
    Case m_value;
};

} // namespace Lumora
