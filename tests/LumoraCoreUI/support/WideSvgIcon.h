#pragma once

#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

namespace LumoraTest {

// An SVG icon four times as wide as it is high, filled edge to edge in black: drawn squashed or
// stretched, it covers more than a quarter of a square.
struct WideSvgIcon {
    WideSvgIcon();

    QTemporaryDir folder;
    QIcon icon;
};

} // namespace LumoraTest
