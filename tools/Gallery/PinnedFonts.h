#pragma once

class QTextStream;

namespace Gallery {

// The gallery draws with one font family whatever the machine has, so that a reference picture
// made on one machine holds on another. Called before the application object is made.
void pinFonts();
// After it is made: whether the pinned family is the one drawn, with the reason when it is not.
bool pinnedFontIsInstalled(QTextStream &err);

} // namespace Gallery
