#pragma once

#include "LumoraCoreUI/Widgets/Labels/StyledText.h"

#include <optional>

namespace Lumora {

// The inline Markdown our translated texts use, as a styled text: **strong** and *emphasis* (or
// with underscores) become emphasis, [words](https://…) a link, a backslash escapes the next
// character, and an unclosed marker stays literal. None when a link's destination is not an
// absolute web address.
std::optional<StyledText> styledTextFromMarkdown(const QString &markdown);

} // namespace Lumora
