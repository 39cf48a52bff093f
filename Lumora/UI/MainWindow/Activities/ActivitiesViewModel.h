#pragma once

#include "Lumora/UI/MainWindow/Activities/VisibleActivities.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroState.h"

#include <QObject>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ObservedUISynchroNodes;
class ObservedUISynchroState;

// The activity tab's state: the shown synchronisation's activity and state as the observers
// publish them, and the picker's choice of whose activity to list (everyone's in a new pane,
// never stored). Choosing sends its usage event.
class ActivitiesViewModel : public QObject {
    Q_OBJECT

public:
    ActivitiesViewModel(QuorvantixDI::SimpleResolvable &container, QObject *parent);

    VisibleActivities visibleActivities() const { return m_visibleActivities; }
    void setVisibleActivities(VisibleActivities choice);

    // The rows the choice keeps, in the delivered order.
    QList<UISynchroNodeContext> visibleNodes() const;
    const UISynchroState &synchroState() const;

Q_SIGNALS:
    // The rows to show changed: new activity or another choice.
    void nodesChanged();
    void stateChanged();

private:
    QuorvantixDI::SimpleResolvable &m_container;
    VisibleActivities m_visibleActivities = VisibleActivities::allActivities;
    ObservedUISynchroNodes *m_nodes;
    ObservedUISynchroState *m_state;
};

} // namespace Lumora
