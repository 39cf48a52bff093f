/*
 * Wraps the player's decoded animation and draws its frames into images. fromData() turns away
 * data without frames, frame rate or size before it constructs the object. The constructor can
 * therefore copy these values unchecked, and render() can rely on there being a last frame.
 */
#include "LumoraCoreUI/Utils/Animation/LottieAnimation.h"

#include <rlottie.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace Lumora {

LottieAnimation::LottieAnimation(std::unique_ptr<rlottie::Animation> animation, QString name)
    : m_animation(std::move(animation)), m_name(std::move(name))
{
    static std::atomic<quint64> lastIdentity{0};
    m_identity = ++lastIdentity;
    m_totalFrames = m_animation->totalFrame();
    m_frameRate = m_animation->frameRate();
    std::size_t width = 0;
    std::size_t height = 0;
    m_animation->size(width, height);
    m_size = QSize(int(width), int(height));
}

LottieAnimation::~LottieAnimation() = default;

std::shared_ptr<LottieAnimation> LottieAnimation::fromData(const QByteArray &json, const QString &name)
{
    // The player's own model cache stays off: decoded files are shared through ours only.
    auto animation = rlottie::Animation::loadFromData(json.toStdString(), name.toStdString(), std::string(), false);
    // lastFrame() subtracts one from an unsigned count, so an animation of zero frames must not
    // get past this check.
    if (!animation || animation->totalFrame() == 0 || animation->frameRate() <= 0)
        return nullptr;
    std::size_t width = 0;
    std::size_t height = 0;
    animation->size(width, height);
    if (width == 0 || height == 0)
        return nullptr;
    return std::shared_ptr<LottieAnimation>(new LottieAnimation(std::move(animation), name));
}

QImage LottieAnimation::render(std::size_t frame, QSize pixelSize) const
{
    if (pixelSize.isEmpty())
        return {};
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The surface borrows the image's pixels, so the image has to stay alive until the synchronous
    // draw returns; the row stride is given in bytes.
    rlottie::Surface surface(reinterpret_cast<std::uint32_t *>(image.bits()), std::size_t(pixelSize.width()),
                             std::size_t(pixelSize.height()), std::size_t(image.bytesPerLine()));
    // With 60 frames, a request for frame 75 draws frame 59.
    m_animation->renderSync(std::min(frame, lastFrame()), surface);
    return image;
}

} // namespace Lumora
