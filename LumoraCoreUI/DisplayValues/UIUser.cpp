/*
 * Decodes a user's avatar bytes into an image, and that image into a pixmap, on demand; also
 * hashes the user.
 */
#include "LumoraCoreUI/DisplayValues/UIUser.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

std::optional<QImage> UIUser::nsAvatar() const
{
    if (!avatarData)
        return std::nullopt;
    QImage image = QImage::fromData(*avatarData);
    // Bytes that cannot be decoded, empty ones included, give a null image, which is turned into
    // an absent one.
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QPixmap> UIUser::avatar() const
{
    const std::optional<QImage> image = nsAvatar();
    return image ? std::optional(QPixmap::fromImage(*image)) : std::nullopt;
}

size_t qHash(const UIUser &user, size_t seed)
{
    // Each field added here also takes part in the defaulted operator==, so equal users hash
    // alike.
    return Platform::Hasher(seed)
        .add(user.dbId)
        .add(user.userId)
        .add(user.name)
        .add(user.firstName)
        .add(user.email)
        .add(user.avatarData)
        .add(user.isStaff)
        .value();
}

} // namespace Lumora
