#pragma once

#include <QByteArray>

// A ten-frame animation at ten frames a second (one frame per 100 ms), 10 × 10 points: one red
// square, so frame arithmetic in tests is exact.
QByteArray smallLottieJson();
