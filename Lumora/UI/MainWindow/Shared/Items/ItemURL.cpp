/*
 * Cleans the synchronisation folder's path of doubled separators and dot segments before the
 * generator joins the item's path to it.
 */
#include "Lumora/UI/MainWindow/Shared/Items/ItemURL.h"

#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"

#include <QDir>

namespace Lumora {

std::optional<QUrl> itemURL(const QString &path, const QString &synchroPath, const NodeURLGenerator &urls)
{
    return urls.localURL(path, QUrl::fromLocalFile(QDir::cleanPath(synchroPath)));
}

} // namespace Lumora
