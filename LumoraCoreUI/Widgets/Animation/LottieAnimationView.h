#pragma once

#include "LumoraCoreUI/Widgets/Animation/LottieLoopMode.h"
#include "Platform/Async/Clock.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace Lumora {

class FrameTicker;
class LottieAnimation;

// Shows and plays one decoded animation file, drawn aspect-fit at the screen's pixel density.
// Frames advance on the clock only while the view plays and is visible; each frame drawn is kept
// in the process's frame cache, so loops and rebuilt views draw it once.
class LottieAnimationView : public QWidget {
    Q_OBJECT

public:
    LottieAnimationView(std::shared_ptr<Platform::Clock> clock, QWidget *parent);
    ~LottieAnimationView() override;

    // Shows the first frame of `animation` (or nothing without one) and stops playback.
    void setAnimation(std::shared_ptr<const LottieAnimation> animation);
    const std::shared_ptr<const LottieAnimation> &animation() const { return m_animation; }

    LottieLoopMode loopMode() const { return m_loopMode; }
    void setLoopMode(LottieLoopMode mode);

    // Plays from the frame shown; a play-once animation already at its end starts over.
    void play();
    void pause();
    // Pauses and goes back to the first frame.
    void stop();
    bool isAnimationPlaying() const;

    double currentFrame() const { return m_frame; }
    void setCurrentFrame(double frame);

    // The frame shown now, at the view's size times its device pixel ratio.
    QImage currentImage() const;
    bool isFrameTimerActive() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // A play-once animation reached its last frame.
    void animationFinished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance(Platform::Duration elapsed);
    double lastFrame() const;

    std::shared_ptr<const LottieAnimation> m_animation;
    LottieLoopMode m_loopMode = LottieLoopMode::playOnce;
    double m_frame = 0;
    double m_direction = 1;
    FrameTicker *m_ticker;
    mutable QImage m_rendered;
    mutable std::size_t m_renderedFrame = 0;
};

} // namespace Lumora
