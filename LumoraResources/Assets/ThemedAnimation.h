#pragma once

#include "LumoraResources/Assets/Appearance.h"

#include <QHashFunctions>
#include <QOperatingSystemVersion>
#include <QString>

#include <optional>

namespace Lumora {

// A light and a dark artwork of one animation, by the names of their files in the resources
// bundle (LumoraResourcesBundle::bundle().animationData(name)). Immutable; passed freely.
class ThemedAnimation {
public:
    ThemedAnimation(QString light, QString dark) : m_light(std::move(light)), m_dark(std::move(dark)) {}

    const QString &light() const { return m_light; }
    const QString &dark() const { return m_dark; }

    // The name to play: the dark artwork in the dark appearance, the light one otherwise
    // (also when no appearance is known yet).
    const QString &animation(std::optional<Appearance> appearance) const;

    // The two permission walkthroughs come in one artwork per system generation: "macos26-"
    // on that system from 26.0.0 on, "older-" everywhere else (Linux included).
    static QString permissionPrefix(const QOperatingSystemVersion &system);

    static const ThemedAnimation &LumoraCheckmark();
    static const ThemedAnimation &cloudPause();
    static const ThemedAnimation &cloudSync();
    static const ThemedAnimation &offline();
    static const ThemedAnimation &LumoraLoader();
    static const ThemedAnimation &LumoraSynchronizeFiles();
    static const ThemedAnimation &permissionFullDiskAccess();
    static const ThemedAnimation &permissionNimbraExtension();
    static const ThemedAnimation &backgroundActivity();

    // Light names first; a difference there decides.
    friend bool operator==(const ThemedAnimation &, const ThemedAnimation &) = default;

private:
    QString m_light;
    QString m_dark;
};

inline size_t qHash(const ThemedAnimation &animation, size_t seed = 0)
{
    return qHashMulti(seed, animation.light(), animation.dark());
}

} // namespace Lumora
