#pragma once

class QWidget;

namespace Lumora {

class AnyDriveRepresentation;
class BadgeView;

// The configuration flow's drive badge: the stacked folders on a 20-point square of radius 4 in
// the drive's colour, or the default drive colour for a drive without one.
BadgeView *makeDriveBadge(const AnyDriveRepresentation &drive, QWidget *parent);

} // namespace Lumora
