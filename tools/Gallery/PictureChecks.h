#pragma once

#include <QImage>
#include <QList>
#include <QRect>

#include <optional>

namespace Gallery {

// What the gallery's check reads in its pictures. Every measure works on the written PNG, so a
// picture planted in the folder is judged the same as a rendered one.

// The contrast ratio of two opaque colours, from their relative luminance (1 to 21).
double contrastRatio(QRgb first, QRgb second);

// Nothing drawn: next to no pixel differs from the first one.
bool isBlank(const QImage &picture);

// Two pictures that show the same thing (the light and dark versions of a picture must not).
bool looksTheSame(const QImage &first, const QImage &second);

// How well a symbol stands out from what it is drawn on: its strongest ink (a few pixels of it,
// so a stray pixel does not count) against the colour around its rectangle.
double iconContrast(const QImage &picture, const QRect &rect);

// How well text stands out: its strongest ink, or the colour it is drawn in where that is known,
// against the commonest colour of its rectangle.
double textContrast(const QImage &picture, const QRect &rect, std::optional<QRgb> color);

// How well a control's boundary stands out from what it sits on, and a card's edge from its page:
// the contrast that most of the rectangle's border reaches, a little way in, against the colour
// around it.
double boundaryContrast(const QImage &picture, const QRect &rect);
double cardContrast(const QImage &picture, const QRect &rect);

// The small picture a reference is kept as, and how far a picture is from one: nothing when it
// is within the tolerance that font rasterisation noise stays in, else why not.
QImage referenceOf(const QImage &picture);
std::optional<QString> differenceFromReference(const QImage &reference, const QImage &picture);

} // namespace Gallery
