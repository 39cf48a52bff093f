/*
 * Builds the two kinds of load error through named factories, with a what() text that joins a
 * fixed reason and the asset's name.
 */
#include "LumoraCoreUI/Utils/Animation/AnimationLoadError.h"

namespace Lumora {

namespace {

std::string messageFor(AnimationLoadError::Kind kind, const QString &name)
{
    const char *reason =
        kind == AnimationLoadError::Kind::assetNotFound ? "Animation asset not found: " : "Animation file unreadable: ";
    return reason + name.toStdString();
}

} // namespace

// messageFor() reads name before it is moved from, because the base class is initialised ahead of
// the members.
AnimationLoadError::AnimationLoadError(Kind kind, QString name)
    : std::runtime_error(messageFor(kind, name)), m_kind(kind), m_name(std::move(name))
{
}

AnimationLoadError AnimationLoadError::assetNotFound(const QString &name)
{
    return AnimationLoadError(Kind::assetNotFound, name);
}

AnimationLoadError AnimationLoadError::unreadable(const QString &name)
{
    return AnimationLoadError(Kind::unreadable, name);
}

} // namespace Lumora
