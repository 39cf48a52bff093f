#pragma once

class QWidget;

namespace Gallery {

// Moves every playing animation under the widget to the frame that shows its state, where a
// person looks at it: a play-once animation to its end, a looping one to its middle. The clock
// of a picture never moves, so without this every animation would show its first frame.
void showRepresentativeFrames(QWidget *root);

} // namespace Gallery
