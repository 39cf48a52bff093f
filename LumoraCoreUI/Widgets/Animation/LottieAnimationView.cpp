/*
 * Turns elapsed clock time into a fractional frame position and paints the whole frame at or below
 * it. While playing, the ticker calls advance(), which moves m_frame as the loop mode asks and
 * requests a repaint; paintEvent() then takes its picture from currentImage(). That reuses the
 * last picture while frame and size are unchanged, and otherwise asks the shared cache, which is
 * given a function to render the frame.
 */
#include "LumoraCoreUI/Widgets/Animation/LottieAnimationView.h"

#include "LumoraCoreUI/Utils/Animation/LottieAnimation.h"
#include "LumoraCoreUI/Utils/Animation/LottieFrameCache.h"
#include "LumoraCoreUI/Widgets/Animation/FrameTicker.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Lumora {

namespace {

// Steps follow the animation's own rate up to 30 a second. The animations are small and
// decorative, and each step repaints the card beneath them: at 60 a second that was a quarter of
// the process's time while a busy engine kept the status animation playing.
constexpr double kMaxStepsPerSecond = 30.0;

// Whole milliseconds between steps: 24 frames a second gives 42 ms, while 60 is capped to 30 and
// gives 33 ms, as does having no animation.
Platform::Duration frameInterval(const LottieAnimation *animation)
{
    const double rate = std::min(animation ? animation->frameRate() : kMaxStepsPerSecond, kMaxStepsPerSecond);
    return Platform::Duration(std::llround(1000.0 / rate));
}

// Position on a back-and-forth path over [0, last]: positions past either end fold back.
std::pair<double, double> reflected(double frame, double direction, double last)
{
    if (last <= 0)
        return {0, direction};
    // One period is the way out and back. With last = 10, going forwards to 13 gives 7 and turns
    // backwards; going backwards to -2 wraps to 18, which gives 2 and turns forwards.
    const double period = 2 * last;
    double unfolded = std::fmod(frame, period);
    if (unfolded < 0)
        unfolded += period;
    if (unfolded <= last)
        return {unfolded, direction};
    return {period - unfolded, -direction};
}

} // namespace

LottieAnimationView::LottieAnimationView(std::shared_ptr<Platform::Clock> clock, QWidget *parent)
    : QWidget(parent),
      m_ticker(new FrameTicker(
          std::move(clock), frameInterval(nullptr), [this](Platform::Duration elapsed) { advance(elapsed); }, this))
{
}

LottieAnimationView::~LottieAnimationView() = default;

void LottieAnimationView::setAnimation(std::shared_ptr<const LottieAnimation> animation)
{
    m_ticker->setRunning(false);
    m_animation = std::move(animation);
    m_ticker->setInterval(frameInterval(m_animation.get()));
    m_frame = 0;
    m_direction = 1;
    // currentImage() compares only frame number and size, so without this a new animation of the
    // same size would still show the old one's first frame.
    m_rendered = QImage();
    updateGeometry();
    update();
}

void LottieAnimationView::setLoopMode(LottieLoopMode mode)
{
    m_loopMode = mode;
}

void LottieAnimationView::play()
{
    if (!m_animation)
        return;
    if (m_loopMode == LottieLoopMode::playOnce && m_frame >= lastFrame()) {
        m_frame = 0;
        update();
    }
    // Only back-and-forth playback keeps its direction, so that a pause on the way back resumes
    // backwards.
    if (m_loopMode != LottieLoopMode::autoReverse)
        m_direction = 1;
    m_ticker->setRunning(true);
}

void LottieAnimationView::pause()
{
    m_ticker->setRunning(false);
}

void LottieAnimationView::stop()
{
    pause();
    setCurrentFrame(0);
    m_direction = 1;
}

bool LottieAnimationView::isAnimationPlaying() const
{
    return m_ticker->isRunning();
}

void LottieAnimationView::setCurrentFrame(double frame)
{
    m_frame = std::clamp(frame, 0.0, lastFrame());
    update();
}

bool LottieAnimationView::isFrameTimerActive() const
{
    return m_ticker->isTimerActive();
}

double LottieAnimationView::lastFrame() const
{
    return m_animation ? double(m_animation->lastFrame()) : 0.0;
}

void LottieAnimationView::advance(Platform::Duration elapsed)
{
    if (!m_animation)
        return;
    // Measured time sets the step, so the capped tick rate does not slow playback: 33 ms at 60
    // frames a second moves 1.98 frames.
    const double step = double(elapsed.count()) / 1000.0 * m_animation->frameRate();
    const double last = lastFrame();
    switch (m_loopMode) {
    case LottieLoopMode::playOnce:
        m_frame += step;
        if (m_frame >= last) {
            m_frame = last;
            // Stopped before the signal, so that a slot sees playback ended and may call play() to
            // start over.
            m_ticker->setRunning(false);
            update();
            Q_EMIT animationFinished();
            return;
        }
        break;
    case LottieLoopMode::loop:
        // Frame `last` is shown for one step before the first comes round again.
        m_frame = std::fmod(m_frame + step, last + 1);
        break;
    case LottieLoopMode::autoReverse:
        std::tie(m_frame, m_direction) = reflected(m_frame + m_direction * step, m_direction, last);
        break;
    }
    update();
}

QImage LottieAnimationView::currentImage() const
{
    if (!m_animation)
        return {};
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // In loop mode m_frame can pass last but stays below last + 1, so rounding down never asks for
    // a frame beyond the last.
    const auto frame = std::size_t(std::floor(m_frame));
    if (m_rendered.isNull() || m_renderedFrame != frame || m_rendered.size() != pixels) {
        m_rendered = LottieFrameCache::shared().frame(m_animation->identity(), frame, pixels, ratio, [&] {
            QImage image = m_animation->render(frame, pixels);
            // The picture is rendered in device pixels, 96 by 96 for a 48 by 48 view at ratio 2;
            // the ratio makes it paint at the view's own size.
            image.setDevicePixelRatio(ratio);
            return image;
        });
        m_renderedFrame = frame;
    }
    return m_rendered;
}

QSize LottieAnimationView::sizeHint() const
{
    return m_animation ? m_animation->size() : QSize(0, 0);
}

void LottieAnimationView::paintEvent(QPaintEvent *)
{
    const QImage image = currentImage();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image);
}

} // namespace Lumora
