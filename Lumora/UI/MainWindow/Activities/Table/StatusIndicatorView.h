#pragma once

#include "LumoraResources/Assets/Appearance.h"

#include <QRect>

class QPainter;

namespace Lumora {

struct StatusIndicator;

// An indicator's glyph, fitted into a 12 × 12 frame and tinted in its colour. Its hint is the
// tooltip and accessible text of the place it is drawn in.
class StatusIndicatorView {
public:
    static constexpr int kSide = 12;

    StatusIndicatorView() = delete;

    static void paint(QPainter &painter, const QRect &frame, const StatusIndicator &indicator, Appearance appearance);
};

} // namespace Lumora
