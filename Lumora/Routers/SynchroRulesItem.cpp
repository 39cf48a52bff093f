/*
 * Supplies what the two exclusion rule kinds need for display and navigation: their order, text
 * value, localized texts and detail page. The text functions keep no state and read each string
 * from the LumoraLocalizable they are given.
 */
#include "Lumora/Routers/SynchroRulesItem.h"

#include "Lumora/Routers/PreferencesViewDetail.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

const std::array<SynchroRulesItem, 2> &allSynchroRulesItems()
{
    // Built on the first call and kept for the rest of the process, so the returned reference
    // stays valid.
    static const std::array<SynchroRulesItem, 2> items{SynchroRulesItem::files, SynchroRulesItem::apps};
    return items;
}

QString rawValue(SynchroRulesItem item)
{
    switch (item) {
    case SynchroRulesItem::files:
        return QStringLiteral("files");
    case SynchroRulesItem::apps:
        return QStringLiteral("apps");
    }
    // A new kind needs its own case above, or it would end here in undefined behaviour.
    Q_UNREACHABLE();
}

QString title(SynchroRulesItem item, const LumoraLocalizable &texts)
{
    // Everything that is not files takes the apps text, here and in the three functions below, so
    // a third kind would silently read as apps.
    return item == SynchroRulesItem::files ? texts.filesToExclude() : texts.appToExclude();
}

QString navigationDescription(SynchroRulesItem item, const LumoraLocalizable &texts)
{
    return item == SynchroRulesItem::files ? texts.excludeRuleFileDescription() : texts.excludeRuleAppDescription();
}

QString description(SynchroRulesItem item, const LumoraLocalizable &texts)
{
    return item == SynchroRulesItem::files ? texts.defaultExclusionFileListDescription()
                                           : texts.defaultExclusionAppListDescription();
}

QString headerDescription(SynchroRulesItem item, const LumoraLocalizable &texts)
{
    return item == SynchroRulesItem::files ? texts.userExclusionFileListHeaderDescription()
                                           : texts.userExclusionAppListHeaderDescription();
}

PreferencesViewDetail preferencesViewDetail(SynchroRulesItem item)
{
    // Defined here because the header only forward-declares PreferencesViewDetail.
    return PreferencesViewDetail::synchroRulesDetail(item);
}

} // namespace Lumora
