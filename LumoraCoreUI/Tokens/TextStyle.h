#pragma once

#include <QFont>

namespace Lumora {

// The platform's text styles. Qt has none, so they are derived from the application's default
// font: body is that font, and the other styles keep their usual proportion to body (large
// title 26/13, title 22/13, title 2 17/13, title 3 15/13, callout 12/13, subheadline 11/13;
// headline is body in bold). Their sizes follow the user's font setting.
enum class TextStyle { largeTitle, title1, title2, title3, headline, body, callout, subheadline };

// The style's font, taken from the application font at the time of the call.
QFont preferredFont(TextStyle style);

} // namespace Lumora
