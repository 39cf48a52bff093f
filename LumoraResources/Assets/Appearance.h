#pragma once

namespace Lumora {

// The two looks every colour and animation comes in. Which one applies is decided by the
// appearance provider; screens never guess it themselves.
enum class Appearance { light, dark };

} // namespace Lumora
