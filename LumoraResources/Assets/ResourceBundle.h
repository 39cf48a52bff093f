#pragma once

#include "LumoraResources/Assets/DynamicColor.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Lumora {

// A folder of compiled-in Qt resources laid out like an asset catalogue: Images/<name>.svg,
// one colour catalogue Colors.json ({"<name>": {"light": "#rrggbb", "dark": "#rrggbb"}}) and
// Animations/<name>.json. Names may hold a "/" (for example "FileTypes/fileDoc"), which maps
// onto a sub-folder. Nothing is cached here: callers that keep a result keep it themselves.
class ResourceBundle {
public:
    explicit ResourceBundle(QString root);

    const QString &root() const { return m_root; }

    QString imagePath(const QString &name) const;
    bool containsImage(const QString &name) const;

    std::optional<DynamicColor> color(const QString &name) const;

    QString animationPath(const QString &name) const;
    std::optional<QByteArray> animationData(const QString &name) const;

    friend bool operator==(const ResourceBundle &, const ResourceBundle &) = default;

private:
    QString m_root;
};

} // namespace Lumora
