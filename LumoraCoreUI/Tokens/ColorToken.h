#pragma once

#include "LumoraResources/Assets/Appearance.h"
#include "LumoraResources/Assets/DynamicColor.h"

class QColor;

namespace Lumora {

class AppearanceProviding;
class ColorAsset;

// A design-system colour: one colour asset for the light appearance and one for the dark. The
// assets are the shared instances LumoraColors hands out; a token only points at them, so
// copying one is cheap. The named tokens are made on first use and kept for the process.
class ColorToken {
public:
    ColorToken(const ColorAsset &light, const ColorAsset &dark) : m_light(&light), m_dark(&dark) {}

    const ColorAsset &light() const { return *m_light; }
    const ColorAsset &dark() const { return *m_dark; }

    // The appearance-dependent colour, for widgets that resolve it whenever they paint.
    DynamicColor asColor() const;
    DynamicColor asNSColor() const;
    // The colour for the appearance in force now; it does not follow later changes.
    QColor asCGColor(const AppearanceProviding &appearance) const;

    struct Accent {
        static const ColorToken &primary();
        static const ColorToken &secondary();
    };
    struct Action {
        static const ColorToken &primary();
        static const ColorToken &onPrimary();
        struct Disabled {
            static const ColorToken &dimQuaternary();
        };
    };
    struct Text {
        static const ColorToken &primary();
        static const ColorToken &secondary();
        static const ColorToken &tertiary();
    };
    struct Surface {
        static const ColorToken &primary();
        static const ColorToken &secondary();
        static const ColorToken &tertiary();
        static const ColorToken &quaternary();
    };
    struct Status {
        struct Strong {
            static const ColorToken &success();
            static const ColorToken &warning();
        };
        // Badge and icon colours.
        struct Medium {
            static const ColorToken &success();
            static const ColorToken &warning();
            static const ColorToken &security();
            static const ColorToken &neutral();
        };
        // Badge backgrounds.
        struct Light {
            static const ColorToken &success();
            static const ColorToken &warning();
            static const ColorToken &security();
            static const ColorToken &neutral();
        };
    };
    struct Drive {
        // For a drive without a colour of its own: the brand colour.
        static const ColorToken &defaultColor();
    };

private:
    const ColorAsset *m_light;
    const ColorAsset *m_dark;
};

// The dynamic colour of a light and a dark asset: in the light appearance the light asset's
// colour, in the dark appearance the dark asset's, each as it is in that appearance. Both
// assets are read now, not when the colour is drawn; a missing asset stops the process.
DynamicColor dynamicColor(const ColorAsset &light, const ColorAsset &dark);

} // namespace Lumora
