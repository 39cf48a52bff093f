#pragma once

#include "LumoraCoreUI/Widgets/Labels/StyledText.h"

namespace Lumora {

// The text taken literally, with the first case-sensitive occurrence of pattern (a plain
// substring) as a link to url; without one, the plain text unchanged.
StyledText withLink(const QString &text, const QString &pattern, const QUrl &url);

} // namespace Lumora
