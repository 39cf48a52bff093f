#pragma once

class QString;
class QTextStream;

namespace Gallery {

// Judges every picture in a folder and prints one line per fault, "<file>\t<kind>\t<detail>":
// blank, same-as-light (a dark picture identical to its light one), icon-contrast (a symbol of a
// dark picture under 3:1 against what it is drawn on) and reference (a picture off its reference
// in referenceFolder, or missing). Returns whether it could read the folders.
bool checkGalleryFolder(const QString &folder, const QString &referenceFolder, QTextStream &out);

// Writes the small reference of a picture.
bool writeReference(const QString &picture, const QString &reference);

} // namespace Gallery
