#pragma once

namespace Lumora {

// How an animation repeats once it reaches its last frame: it stops there, starts again from
// the first, or plays backwards to the first and forwards again.
enum class LottieLoopMode { playOnce, loop, autoReverse };

} // namespace Lumora
