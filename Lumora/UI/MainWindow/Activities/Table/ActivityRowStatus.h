#pragma once

#include "Lumora/UI/MainWindow/Activities/Table/StatusIndicator.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNode.h"

#include <QList>

namespace Lumora {

// What an activity row's Status column shows and offers, from its item alone.
class ActivityRowStatus {
public:
    enum class MenuEntry { openInFinder, openInBrowser, copyShareLink, fixErrors };

    explicit ActivityRowStatus(const UISynchroNode &node);

    // Down only when the item came down; an item of no direction counts as sent up.
    DirectionIndicator::Case direction() const { return m_direction; }
    // Syncing is in progress, error failed, anything else (none included) synchronised.
    StateIndicator::Case state() const { return m_state; }
    // The ring replaces the state glyph while a transfer reports how far it is.
    std::optional<qint64> progress() const { return m_progress; }
    // A synchronised item offers its menu unless it was removed; a failed one always; one in
    // progress never.
    bool shouldDisplayOptionButton() const { return m_showsOptions; }
    // The menu's sections, each with its entries in order.
    QList<QList<MenuEntry>> menuSections() const;

private:
    DirectionIndicator::Case m_direction;
    StateIndicator::Case m_state;
    std::optional<qint64> m_progress;
    bool m_showsOptions;
};

} // namespace Lumora
