/*
 * Finds the playing animation views below a widget, stops each on one chosen frame, then drains
 * the event queue.
 */
#include "tools/Gallery/RepresentativeFrames.h"

#include "LumoraCoreUI/Utils/Animation/LottieAnimation.h"
#include "LumoraCoreUI/Widgets/Animation/LottieAnimationView.h"
#include "Platform/Async/VirtualClock.h"

namespace Gallery {

void showRepresentativeFrames(QWidget *root)
{
    for (Lumora::LottieAnimationView *view : root->findChildren<Lumora::LottieAnimationView *>()) {
        if (!view->isAnimationPlaying() || !view->animation())
            continue;
        const double last = double(view->animation()->lastFrame());
        view->pause();
        // With a last frame of 90, a looping view stops at 45 and a play-once view at 90.
        view->setCurrentFrame(view->loopMode() == Lumora::LottieLoopMode::playOnce ? last : last / 2);
    }
    Platform::VirtualClock::drainEvents();
}

} // namespace Gallery
