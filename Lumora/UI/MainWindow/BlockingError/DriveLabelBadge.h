#pragma once

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraResources/Assets/DynamicColor.h"

#include <QIcon>
#include <QWidget>

namespace Lumora {

// A round status badge: the icon fitted in a 20-pixel square, on a 36-pixel disc ringed in the
// foreground colour, which also tints the icon.
class DriveLabelBadge : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIconSide = 20;
    static constexpr int kPadding = AppPadding::padding8;
    static constexpr int kSide = kIconSide + 2 * kPadding;

    DriveLabelBadge(QIcon icon, DynamicColor backgroundColor, DynamicColor foregroundColor, QWidget *parent);

    // Where the icon is drawn: its own aspect ratio, fitted in the centred square.
    static QRect iconRect(QSize iconSize);

    QSize sizeHint() const override { return {kSide, kSide}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_icon;
    DynamicColor m_backgroundColor;
    DynamicColor m_foregroundColor;
};

} // namespace Lumora
