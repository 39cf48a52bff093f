#pragma once

#include "Lumora/UI/MainWindow/Search/SearchResultRowContent.h"
#include "LumoraCoreUI/DisplayValues/UISearchResponse.h"
#include "LumoraResources/Assets/Appearance.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace Lumora {

// How one search result row is drawn, for the row view and the results list alike: the
// file-type icon, the name over its folder, date and size, the browser arrow, and the rounded
// plate of a hovered or current row. Redacted, the texts and pictures become placeholder bars.
class SearchResultRowPainter {
public:
    static constexpr int padding = 8;
    static constexpr int iconSize = 16;
    static constexpr int spacing = 8;
    static constexpr qreal cornerRadius = 8;

    struct Row {
        const UISearchResponse &file;
        const SearchResultRowContent &content;
        bool highlighted = false;
        bool redacted = false;
    };

    SearchResultRowPainter() = delete;

    static void paint(QPainter &painter, const QRect &rect, const Row &row, Appearance appearance);
    static QSize sizeHint();
};

} // namespace Lumora
