#pragma once

#include "LumoraResources/Assets/AppearanceProviding.h"

#include <QPalette>

#include <optional>

namespace Lumora {

// Qt 6.4 has no colour-scheme query, so the appearance is read off the application palette:
// text lighter than the window background means a dark theme. Follows palette changes, and
// takes an override (tests, or a forced theme) that wins over the palette while it is set.
class PaletteAppearanceProvider final : public AppearanceProviding {
    Q_OBJECT

public:
    explicit PaletteAppearanceProvider(QObject *parent = nullptr);

    Appearance appearance() const override;
    void setOverride(std::optional<Appearance> appearance);

    static Appearance appearanceOf(const QPalette &palette);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    std::optional<Appearance> m_override;
    Appearance m_appearance = Appearance::light;
};

} // namespace Lumora
