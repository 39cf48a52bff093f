/*
 * Decides how each synchronisation is named and drawn in the selector. selectorItems() first
 * counts the main synchronisations of each drive, then builds the items, and that count chooses
 * between the drive's name and the folder's name as a main one's title.
 */
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorItem.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QFileInfo>
#include <QHash>

namespace Lumora {

namespace {

// The slash is stripped first because a path such as "/home/me/Photos/" would otherwise have an
// empty file name instead of "Photos".
QString folderName(const UISynchro &synchro)
{
    return QFileInfo(synchro.localPath.adjusted(QUrl::StripTrailingSlash).path()).fileName();
}

} // namespace

SynchroSelectorItem SynchroSelectorItem::itemForSynchro(const UISynchroInfo &info, bool highPrecision)
{
    return info.context.synchro.targetNodeId ? advancedSynchro(info) : mainSynchro(info, highPrecision);
}

SynchroSelectorItem SynchroSelectorItem::mainSynchro(const UISynchroInfo &info, bool highPrecision)
{
    const UISynchroContext &context = info.context;
    const std::optional<QColor> driveColor = context.drive.color();
    // A drive's own colour fills both values of the dynamic colour, so it is the same in either
    // appearance.
    return {context.synchro,
            LumoraResources::lumoraFoldersStackedFilled(),
            driveColor ? DynamicColor{*driveColor, *driveColor} : asColor(ColorToken::driveDefaultColor),
            highPrecision ? folderName(context.synchro) : context.drive.name,
            highPrecision ? std::optional(context.drive.name) : std::nullopt,
            info.state.errorCount > 0};
}

SynchroSelectorItem SynchroSelectorItem::advancedSynchro(const UISynchroInfo &info)
{
    const UISynchroContext &context = info.context;
    return {
        context.synchro,    LumoraResources::folder(), asColor(ColorToken::accentPrimary), folderName(context.synchro),
        context.drive.name, info.state.errorCount > 0};
}

QList<SynchroSelectorItem> selectorItems(const QList<UISynchroInfo> &infos)
{
    // The counts must be complete before the first item is built. A drive with two main
    // synchronisations titles both by folder, with the drive's name below; a drive with one shows
    // just its name.
    QHash<qint64, int> mainSynchrosByDrive;
    for (const UISynchroInfo &info : infos) {
        if (!info.context.synchro.targetNodeId)
            ++mainSynchrosByDrive[info.context.drive.dbId];
    }
    QList<SynchroSelectorItem> items;
    items.reserve(infos.size());
    for (const UISynchroInfo &info : infos)
        items.append(
            SynchroSelectorItem::itemForSynchro(info, mainSynchrosByDrive.value(info.context.drive.dbId) >= 2));
    return items;
}

} // namespace Lumora
