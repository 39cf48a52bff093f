/*
 * Builds the drive badge through two overloads: the shorter one fixes the style and hands over to
 * the other, which picks the image and colour and creates the widget.
 */
#include "Lumora/UI/SynchroConfiguration/Components/DriveBadge.h"

#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraResources/Assets/LumoraResources.h"

namespace Lumora {

BadgeView *makeDriveBadge(const AnyDriveRepresentation &drive, QWidget *parent)
{
    return makeDriveBadge(drive, BadgeView::Style{12, 20, 4}, parent);
}

BadgeView *makeDriveBadge(const AnyDriveRepresentation &drive, BadgeView::Style style, QWidget *parent)
{
    const QIcon image = LumoraResources::lumoraFoldersStackedFilled().image();
    auto features = std::make_shared<SystemPlatformFeatures>();
    // The colour is optional, so it is tested before it is dereferenced, and a drive without one
    // gets the default token. Both arms move features, but just one of them runs.
    BadgeView *badge = drive.color() ? new BadgeView(image, *drive.color(), style, false, std::move(features), parent)
                                     : new BadgeView(image, asColor(ColorToken::driveDefaultColor), style, false,
                                                     std::move(features), parent);
    badge->setObjectName(QStringLiteral("driveBadge"));
    return badge;
}

} // namespace Lumora
