#pragma once

#include <QIcon>
#include <QString>

#include <optional>

namespace Lumora {

struct LumoraResources;

// A handle on one image of the resources bundle, by its asset name. Values come only from the
// LumoraResources accessors; they are plain values, copied freely and passed between threads.
// No image is cached: every read asks the bundle again.
class ImageAsset {
public:
    const QString &name() const { return m_name; }

    // The image, for widgets. A missing image stops the process (a packaging fault).
    QIcon image() const;
    // The same image without the existence test: a missing one simply draws nothing.
    QIcon swiftUIImage() const;

    friend bool operator==(const ImageAsset &, const ImageAsset &) = default;

private:
    friend struct LumoraResources;
    explicit ImageAsset(QString name) : m_name(std::move(name)) {}

    QString m_name;
};

// The asset's image from the resources bundle, or nothing when the bundle has none.
std::optional<QIcon> loadImage(const ImageAsset &asset);

} // namespace Lumora
