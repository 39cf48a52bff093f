#pragma once

class QString;
class QTextStream;

namespace Gallery {

// Judges every picture in a folder and prints one line per fault, "<file>\t<kind>\t<detail>":
// blank, same-as-light (a dark picture identical to its light one), icon-contrast (a symbol under
// 3:1 against what it is drawn on), text-contrast (text under 4.5:1, large text under 3:1),
// boundary-contrast (a control's boundary under 3:1), card-edge (a card that does not stand out
// from its page), cut-text (text that does not fit and is not elided) and reference (a picture
// off its reference in referenceFolder, or missing). Returns whether it could read the folders.
bool checkGalleryFolder(const QString &folder, const QString &referenceFolder, QTextStream &out);

// Writes the small reference of a picture.
bool writeReference(const QString &picture, const QString &reference);

} // namespace Gallery
