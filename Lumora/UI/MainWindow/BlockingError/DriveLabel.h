#pragma once

#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraResources/Assets/DynamicColor.h"

#include <QIcon>
#include <QWidget>

namespace Lumora {

class DriveLabelBadge;

// Names a drive on a rounded plate: its folder icon in the drive's colour (the accent without
// one) and its name, with a status badge standing out beyond the plate's top-trailing corner.
// The widget keeps room around the plate for the badge, so nothing clips it.
class DriveLabel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHorizontalPadding = AppPadding::padding24;
    static constexpr int kVerticalPadding = AppPadding::padding8;
    static constexpr int kBadgeOffset = 16;
    static constexpr qreal kCornerRadius = AppRadius::radius8;

    DriveLabel(UIDrive drive, QIcon badgeIcon, DynamicColor badgeBackgroundColor, DynamicColor badgeColor,
               QWidget *parent);

    // The plate, in this widget's coordinates.
    QRect plateRect() const;
    QColor iconColor() const;
    DriveLabelBadge *badge() const { return m_badge; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize plateSize() const;
    int iconSide() const;

    UIDrive m_drive;
    DriveLabelBadge *m_badge;
};

} // namespace Lumora
