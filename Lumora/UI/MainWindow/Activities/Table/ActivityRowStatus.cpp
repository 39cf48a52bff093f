/*
 * Reduces one synchronisation node to what its row shows. The constructor settles direction and
 * state first, then derives the progress and the options flag from that state, so later reads
 * never go back to the node.
 */
#include "Lumora/UI/MainWindow/Activities/Table/ActivityRowStatus.h"

namespace Lumora {

namespace {

StateIndicator::Case activityStateOf(const std::optional<UISynchroFileStatus> &status)
{
    // An empty status equals none of the values compared here, so it falls through to
    // synchronized.
    if (status == UISynchroFileStatus::syncing)
        return StateIndicator::inProgress;
    if (status == UISynchroFileStatus::error)
        return StateIndicator::failed;
    return StateIndicator::synchronized;
}

} // namespace

ActivityRowStatus::ActivityRowStatus(const UISynchroNode &node)
    : m_direction(node.direction == UISynchroDirection::down ? DirectionIndicator::down : DirectionIndicator::up),
      m_state(activityStateOf(node.status))
{
    // A node's progress is dropped in the other two states.
    if (m_state == StateIndicator::inProgress)
        m_progress = node.progress;
    switch (m_state) {
    case StateIndicator::synchronized:
        m_showsOptions = node.instruction != UISynchroFileInstruction::remove;
        break;
    case StateIndicator::failed:
        m_showsOptions = true;
        break;
    case StateIndicator::inProgress:
        m_showsOptions = false;
        break;
    }
}

// Depends on the state alone: a removed item that is synchronised still gets both sections here,
// although its options flag is false.
QList<QList<ActivityRowStatus::MenuEntry>> ActivityRowStatus::menuSections() const
{
    switch (m_state) {
    case StateIndicator::synchronized:
        return {{MenuEntry::openInFinder, MenuEntry::openInBrowser}, {MenuEntry::copyShareLink}};
    case StateIndicator::failed:
        return {{MenuEntry::fixErrors}};
    case StateIndicator::inProgress:
        break;
    }
    return {};
}

} // namespace Lumora
