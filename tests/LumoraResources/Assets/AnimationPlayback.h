#pragma once

#include "LumoraResources/Assets/LumoraResourcesBundle.h"

#include <QImage>

#include <rlottie.h>

#include <memory>
#include <optional>

// Plays the bundle's animation files the way the animation views do: rlottie renders frames
// into a QImage.
namespace AnimationPlayback {

inline std::unique_ptr<rlottie::Animation> load(const QString &name)
{
    const auto data = Lumora::LumoraResourcesBundle::bundle().animationData(name);
    if (!data)
        return nullptr;
    return rlottie::Animation::loadFromData(data->toStdString(), name.toStdString());
}

inline QImage frame(rlottie::Animation &animation, std::size_t number, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<std::uint32_t *>(image.bits()), std::size_t(size.width()),
                             std::size_t(size.height()), std::size_t(image.bytesPerLine()));
    animation.renderSync(number, surface);
    return image;
}

} // namespace AnimationPlayback
