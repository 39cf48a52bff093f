#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QLocale>
#include <QString>
#include <QUrl>

#include <optional>

namespace Lumora {

// A file's or folder's name from its URL: the last path component, or the drive's folder name
// for the root of a synchronised folder (a last component that is empty or "/").
class NodeFormatStyle {
public:
    explicit NodeFormatStyle(std::optional<QString> driveFolderName = std::nullopt)
        : m_driveFolderName(std::move(driveFolderName))
    {
    }

    const std::optional<QString> &driveFolderName() const { return m_driveFolderName; }

    QString format(const QUrl &url) const;

    // The style unchanged: names are not localized.
    NodeFormatStyle locale(const QLocale &) const { return *this; }

    friend bool operator==(const NodeFormatStyle &, const NodeFormatStyle &) = default;

    // The one key "driveFolderName", written only when there is a name.
    static NodeFormatStyle decode(const JsonReader &json);
    void encode(JsonWriter &json) const;

private:
    std::optional<QString> m_driveFolderName;
};

size_t qHash(const NodeFormatStyle &style, size_t seed = 0);

} // namespace Lumora
