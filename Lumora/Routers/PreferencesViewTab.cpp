/*
 * Gives each preferences tab a root stack of exactly one page, never an empty list.
 */
#include "Lumora/Routers/PreferencesViewTab.h"

namespace Lumora {

QList<PreferencesViewDetail> RouterTabTraits<PreferencesViewTab>::rootPath(PreferencesViewTab tab)
{
    switch (tab) {
    case PreferencesViewTab::general:
        return {PreferencesViewDetail::general()};
    case PreferencesViewTab::accounts:
        return {PreferencesViewDetail::accounts()};
    case PreferencesViewTab::advanced:
        return {PreferencesViewDetail::advanced()};
    }
    // Reached only by a value outside the enumeration, which is undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace Lumora
