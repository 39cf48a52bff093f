#pragma once

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

namespace Lumora {

// A user's round avatar with a small badge of the drive's colour on its bottom-right corner.
// Without a picture the circle is filled with the tertiary surface; without a drive colour the
// badge takes the default drive colour.
class UserAndDriveView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kAvatarSide = 44;
    static constexpr int kPadding = AppPadding::padding4;
    static constexpr int kSide = kAvatarSide + 2 * kPadding;
    static constexpr int kBadgeSide = 20;
    static constexpr int kBadgeIconSide = 12;

    UserAndDriveView(std::optional<QImage> avatar, std::optional<QColor> driveColor, QWidget *parent);

    void setAvatar(std::optional<QImage> avatar);
    void setDriveColor(std::optional<QColor> driveColor);
    const std::optional<QImage> &avatar() const { return m_avatar; }
    // The colour the folder glyph is drawn in now.
    QColor badgeColor() const;

    QSize sizeHint() const override { return {kSide, kSide}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QImage> m_avatar;
    std::optional<QColor> m_driveColor;
};

} // namespace Lumora
