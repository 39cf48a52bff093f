/*
 * Gives each main window tab the path it starts with, a list holding the single page of the same
 * name: storage starts at MainViewDetail::storage().
 */
#include "Lumora/Routers/MainViewTab.h"

namespace Lumora {

QList<MainViewDetail> RouterTabTraits<MainViewTab>::rootPath(MainViewTab tab)
{
    switch (tab) {
    case MainViewTab::home:
        return {MainViewDetail::home()};
    case MainViewTab::activities:
        return {MainViewDetail::activities()};
    case MainViewTab::storage:
        return {MainViewDetail::storage()};
    case MainViewTab::blockingError:
        return {MainViewDetail::blockingError()};
    }
    Q_UNREACHABLE();
}

} // namespace Lumora
