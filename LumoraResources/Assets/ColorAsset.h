#pragma once

#include "LumoraResources/Assets/DynamicColor.h"

#include <QString>

#include <mutex>
#include <optional>

namespace Lumora {

struct LumoraColors;

// One named colour of the resources bundle, shared by reference: LumoraColors hands out a
// single instance per name, which keeps its colour once resolved. Both caches are filled under
// a once-flag, so the first reads may come from any threads at the same time.
class ColorAsset {
public:
    ColorAsset(const ColorAsset &) = delete;
    ColorAsset &operator=(const ColorAsset &) = delete;

    const QString &name() const { return m_name; }

    // Resolved on the first read and kept. A missing colour stops the process (a packaging fault).
    const DynamicColor &color() const;
    // Built on the first read without the existence test: a missing colour comes back invalid.
    const DynamicColor &swiftUIColor() const;

private:
    friend struct LumoraColors;
    explicit ColorAsset(QString name) : m_name(std::move(name)) {}

    QString m_name;
    mutable std::once_flag m_colorOnce;
    mutable DynamicColor m_color;
    mutable std::once_flag m_swiftUIColorOnce;
    mutable DynamicColor m_swiftUIColor;
};

// The asset's colour from the resources bundle, or nothing when the bundle has none.
std::optional<DynamicColor> loadColor(const ColorAsset &asset);
// The asset's colour without the existence test: invalid colours when the bundle has none.
DynamicColor uncheckedColor(const ColorAsset &asset);

} // namespace Lumora
