#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstddef>
#include <memory>

namespace rlottie {
class Animation;
}

namespace Lumora {

// One decoded animation file: its frames can be drawn at any size. Shared between every view
// that shows it (through LottieAnimationCache); drawn on the GUI thread only.
class LottieAnimation {
public:
    ~LottieAnimation();
    LottieAnimation(const LottieAnimation &) = delete;
    LottieAnimation &operator=(const LottieAnimation &) = delete;

    // Decodes an animation file; nothing when it is not an animation the player can draw.
    static std::shared_ptr<LottieAnimation> fromData(const QByteArray &json, const QString &name);

    const QString &name() const { return m_name; }
    // Unique in the process, never reused: what drawn frames of this animation are kept by.
    quint64 identity() const { return m_identity; }
    std::size_t totalFrames() const { return m_totalFrames; }
    double frameRate() const { return m_frameRate; }
    // The artwork's own size, in points.
    QSize size() const { return m_size; }
    std::size_t lastFrame() const { return m_totalFrames - 1; }

    // The frame (clamped to the last one) in `pixelSize`, drawn aspect-fit and centred on a
    // transparent background.
    QImage render(std::size_t frame, QSize pixelSize) const;

private:
    LottieAnimation(std::unique_ptr<rlottie::Animation> animation, QString name);

    // The renderer keeps its own scratch state between frames, hence mutable; GUI thread only.
    mutable std::unique_ptr<rlottie::Animation> m_animation;
    QString m_name;
    quint64 m_identity;
    std::size_t m_totalFrames = 0;
    double m_frameRate = 0;
    QSize m_size;
};

} // namespace Lumora
