/*
 * Builds a disabled chevron action and lets one receiver at a time handle its click, through a
 * single stored connection that is swapped on each retarget.
 */
#include "LumoraCoreUI/Widgets/Navigation/SplitView/GoBackToolbarItem.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemIdentifier.h"
#include "LumoraResources/Assets/LumoraResources.h"

namespace Lumora {

GoBackToolbarItem::GoBackToolbarItem(QObject *parent) : QAction(parent)
{
    setObjectName(ToolbarItemIdentifier::goBack());
    setIcon(tintedIcon(LumoraResources::chevronLeft().image(), ColorToken::textPrimary));
    setEnabled(false);
}

void GoBackToolbarItem::setTarget(QObject *receiver, std::function<void()> action)
{
    // The old connection goes first, or one click would run both actions; a null receiver leaves
    // the button wired to nothing.
    disconnect(m_connection);
    m_target = receiver;
    if (receiver)
        m_connection = connect(this, &QAction::triggered, receiver, [action = std::move(action)] { action(); });
}

} // namespace Lumora
