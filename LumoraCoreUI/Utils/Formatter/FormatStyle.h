#pragma once

#include "LumoraCoreUI/Utils/Formatter/ByteCountFormatStyle.h"
#include "LumoraCoreUI/Utils/Formatter/FriendlyRelativeFormatStyle.h"
#include "LumoraCoreUI/Utils/Formatter/NodeFormatStyle.h"

// The styles by their short names, as views ask for them: FormatStyle::friendlyRelative().
namespace Lumora::FormatStyle {

inline FriendlyRelativeFormatStyle friendlyRelative()
{
    return FriendlyRelativeFormatStyle();
}

inline ByteCountFormatStyle byteCount()
{
    return ByteCountFormatStyle();
}

inline NodeFormatStyle node()
{
    return NodeFormatStyle();
}

inline NodeFormatStyle node(std::optional<QString> driveFolderName)
{
    return NodeFormatStyle(std::move(driveFolderName));
}

} // namespace Lumora::FormatStyle
