#pragma once

#include "LumoraCoreUI/Tokens/TextStyle.h"

#include <QFont>

namespace Lumora {

// The type scale. Every token is a text style, some of them emphasized, which here always
// means semibold; none sets a size of its own. Each token is made on first use and kept, so it
// keeps the sizes of the application font at that moment.
//
// Font::Tokens serves the composite views and SystemFont::Tokens the item views and labels; the
// two families differ in which styles they offer and in how an emphasized font is made.
struct Font {
    struct Weight {
        static constexpr QFont::Weight emphasized = QFont::DemiBold;
    };

    struct Tokens {
        static const QFont &largeTitleEmphasized();
        static const QFont &titleEmphasized();
        static const QFont &title2();
        static const QFont &title2Emphasized();
        static const QFont &title3();
        static const QFont &title3Emphasized();
        static const QFont &headline();
        static const QFont &body();
        static const QFont &bodyEmphasized();
        static const QFont &callout();
        static const QFont &subheadline();
        static const QFont &subheadlineEmphasized();
    };
};

struct SystemFont {
    struct Weight {
        static constexpr QFont::Weight emphasized = QFont::DemiBold;
    };

    struct Tokens {
        static const QFont &largeTitleEmphasized();
        static const QFont &title3Emphasized();
        static const QFont &headline();
        static const QFont &body();
        static const QFont &bodyEmphasized();
        static const QFont &subheadline();
    };

    // The system font in the style's size with the given weight: only the size of the style's
    // own font carries over, not its face.
    static QFont preferredFont(TextStyle style, QFont::Weight weight);
    // The font of window titles (the toolbar's page title), emphasized, at a fixed pixel size.
    static QFont titleBarFont(int pixelSize);
};

} // namespace Lumora
