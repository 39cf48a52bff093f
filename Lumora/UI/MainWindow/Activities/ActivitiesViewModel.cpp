/*
 * Joins two observers, one for activity rows and one for synchronisation state, with the picker's
 * choice. Their change signals are passed on without data, so a listener reads visibleNodes or
 * synchroState again when one arrives.
 */
#include "Lumora/UI/MainWindow/Activities/ActivitiesViewModel.h"

#include "Lumora/Observers/ObservedUISynchroNodes.h"
#include "Lumora/Observers/ObservedUISynchroState.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

ActivitiesViewModel::ActivitiesViewModel(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_container(container),
      m_nodes(new ObservedUISynchroNodes(*container.resolve<UISynchroNodesObserving>(), this)),
      m_state(new ObservedUISynchroState(*container.resolve<UISynchroStateObserving>(), this))
{
    connect(m_nodes, &ObservedValueNotifier::changed, this, &ActivitiesViewModel::nodesChanged);
    connect(m_state, &ObservedValueNotifier::changed, this, &ActivitiesViewModel::stateChanged);
}

void ActivitiesViewModel::setVisibleActivities(VisibleActivities choice)
{
    // Picking the entry that is already chosen sends no usage event and causes no refresh.
    if (choice == m_visibleActivities)
        return;
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::activityPage(),
                                              MatomoUtils::UserAction::click, choice.matomoName());
    // Stored before the signal, since directly connected slots call visibleNodes at once and would
    // otherwise filter with the old choice.
    m_visibleActivities = choice;
    Q_EMIT nodesChanged();
}

QList<UISynchroNodeContext> ActivitiesViewModel::visibleNodes() const
{
    return m_visibleActivities.filter(m_nodes->value());
}

const UISynchroState &ActivitiesViewModel::synchroState() const
{
    return m_state->value();
}

} // namespace Lumora
