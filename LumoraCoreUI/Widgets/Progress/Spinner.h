#pragma once

#include "Platform/Async/Clock.h"

#include <QWidget>

#include <memory>

namespace Lumora {

class FrameTicker;

// The indeterminate progress indicator of every screen: a ring of spokes whose bright end goes
// round for as long as the spinner is visible. Small (16 points) beside a line of text, larger
// on its own (48 points while the application loads). Drawn in the palette's text colour.
class Spinner : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSmall = 16;
    static constexpr int kLarge = 48;
    static constexpr int kSpokes = 12;

    Spinner(std::shared_ptr<Platform::Clock> clock, int diameter, QWidget *parent);

    int diameter() const { return m_diameter; }
    // Which spoke is brightest now, 0 to kSpokes - 1.
    int phase() const { return m_phase; }
    bool isTimerActive() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance(Platform::Duration elapsed);

    int m_diameter;
    int m_phase = 0;
    Platform::Duration m_carry{0};
    FrameTicker *m_ticker;
};

} // namespace Lumora
