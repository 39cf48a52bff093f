/*
 * Gives each of the two choices its identifier, label, icon and event name, and picks the rows it
 * shows. The identifier and event name are fixed strings, while the title depends on the language.
 */
#include "Lumora/UI/MainWindow/Activities/VisibleActivities.h"

#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

QString VisibleActivities::id() const
{
    return m_value == myActivityOnly ? QStringLiteral("myActivityOnly") : QStringLiteral("allActivities");
}

QString VisibleActivities::title(const LumoraLocalizable &texts) const
{
    return m_value == myActivityOnly ? texts.activitiesTypeThisComputer() : texts.activitiesTypeAllActivities();
}

ImageAsset VisibleActivities::icon() const
{
    return m_value == myActivityOnly ? LumoraResources::person() : LumoraResources::people();
}

QString VisibleActivities::matomoName() const
{
    return m_value == myActivityOnly ? QStringLiteral("showMyActivities") : QStringLiteral("showAllActivities");
}

QList<UISynchroNodeContext> VisibleActivities::filter(const QList<UISynchroNodeContext> &contexts) const
{
    if (m_value == allActivities)
        return contexts;
    QList<UISynchroNodeContext> mine;
    // Of rows going up, down, up, the first and third stay. A row without a direction is dropped
    // here, although ActivityRowStatus shows it as sent up.
    for (const UISynchroNodeContext &context : contexts)
        if (context.node.direction == UISynchroDirection::up)
            mine.append(context);
    return mine;
}

} // namespace Lumora
