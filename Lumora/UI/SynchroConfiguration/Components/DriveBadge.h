#pragma once

#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"

class QWidget;

namespace Lumora {

class AnyDriveRepresentation;

// The configuration flow's drive badge: the stacked folders on a 20-point square of radius 4 in
// the drive's colour, or the default drive colour for a drive without one.
BadgeView *makeDriveBadge(const AnyDriveRepresentation &drive, QWidget *parent);
// The same badge in another size.
BadgeView *makeDriveBadge(const AnyDriveRepresentation &drive, BadgeView::Style style, QWidget *parent);

} // namespace Lumora
