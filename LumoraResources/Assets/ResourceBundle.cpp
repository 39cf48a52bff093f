/*
 * Maps asset names to Qt resource paths and reads the files behind them. Colours are parsed from
 * one catalogue on each call, while images and animations have a file each. Failed lookups come
 * back as an empty optional or false.
 */
#include "LumoraResources/Assets/ResourceBundle.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace Lumora {

namespace {

std::optional<QByteArray> readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty file gives an empty array, which differs from the nullopt of a file that cannot be
    // opened.
    return file.readAll();
}

// An entry counts only when both of its values are colours: a half-written entry is as much
// a packaging fault as a missing one.
std::optional<DynamicColor> colorFromEntry(const QJsonObject &entry)
{
    // A missing key or a non-string value becomes an invalid colour here and is rejected below.
    const auto light = QColor::fromString(entry.value(QStringLiteral("light")).toString());
    const auto dark = QColor::fromString(entry.value(QStringLiteral("dark")).toString());
    if (!light.isValid() || !dark.isValid())
        return std::nullopt;
    return DynamicColor{light, dark};
}

} // namespace

ResourceBundle::ResourceBundle(QString root) : m_root(std::move(root))
{
}

QString ResourceBundle::imagePath(const QString &name) const
{
    // With the root :/LumoraResources, "FileTypes/fileDoc" gives
    // :/LumoraResources/Images/FileTypes/fileDoc.svg.
    return m_root + QStringLiteral("/Images/") + name + QStringLiteral(".svg");
}

bool ResourceBundle::containsImage(const QString &name) const
{
    return QFile::exists(imagePath(name));
}

std::optional<DynamicColor> ResourceBundle::color(const QString &name) const
{
    const auto catalogue = readAll(m_root + QStringLiteral("/Colors.json"));
    if (!catalogue)
        return std::nullopt;
    // Broken JSON gives a null document, whose object is empty, so the entry test below also
    // covers a parse failure.
    const auto document = QJsonDocument::fromJson(*catalogue);
    const auto entry = document.object().value(name);
    if (!entry.isObject())
        return std::nullopt;
    return colorFromEntry(entry.toObject());
}

QString ResourceBundle::animationPath(const QString &name) const
{
    return m_root + QStringLiteral("/Animations/") + name + QStringLiteral(".json");
}

std::optional<QByteArray> ResourceBundle::animationData(const QString &name) const
{
    return readAll(animationPath(name));
}

} // namespace Lumora
