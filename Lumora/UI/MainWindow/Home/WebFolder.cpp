/*
 * Describes the drive's web pages offered on the home page and builds their addresses. Each
 * factory fills in a fixed id and path together with a translated name and an icon; url() then
 * joins the path to the address of a given drive.
 */
#include "Lumora/UI/MainWindow/Home/WebFolder.h"

#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

QUrl WebFolder::url(const ServiceHosts &hosts, qint64 driveID) const
{
    QUrl address = URLConstants::lumora(hosts, driveID);
    // Exactly one slash is put between the parts when the base lacks it: "/a" and "files" give
    // "/a/files", and so do "/a/" and "files".
    QString basePath = address.path();
    if (!basePath.endsWith(u'/'))
        basePath += u'/';
    address.setPath(basePath + path);
    return address;
}

WebFolder WebFolder::favorites(const LumoraLocalizable &texts)
{
    return {0, texts.folderFavorites(), LumoraResources::star(), QStringLiteral("favorites"),
            QStringLiteral("openFavoritesWeb")};
}

WebFolder WebFolder::sharedWithMe(const LumoraLocalizable &texts)
{
    return {1, texts.folderShares(), LumoraResources::folderShare(), QStringLiteral("shared-with-me"),
            QStringLiteral("openSharedWeb")};
}

WebFolder WebFolder::LumoraHome(const LumoraLocalizable &texts)
{
    return {2, texts.buttonLumoraOnline(), LumoraResources::lumoraFoldersStacked(), QStringLiteral("files"),
            QStringLiteral("openLumoraWeb")};
}

WebFolder WebFolder::trash(const LumoraLocalizable &texts)
{
    return {3, texts.folderTrash(), LumoraResources::trash(), QStringLiteral("trash"), QStringLiteral("openTrashWeb")};
}

} // namespace Lumora
