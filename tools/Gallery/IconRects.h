#pragma once

#include <QRect>

#include <optional>

class QWidget;

namespace Gallery {

// Where a widget draws a symbol, in its coordinates: the small pixmap of a label or the icon of a
// button. Larger pixmaps are pictures, not symbols.
std::optional<QRect> symbolRect(const QWidget &widget);

} // namespace Gallery
