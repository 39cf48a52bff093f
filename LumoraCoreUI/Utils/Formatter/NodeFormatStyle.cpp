#include "LumoraCoreUI/Utils/Formatter/NodeFormatStyle.h"

#include "Platform/Paths/FileUrl.h"

#include <QHashFunctions>

namespace Lumora {

namespace {
constexpr std::string_view kDriveFolderNameKey = "driveFolderName";
} // namespace

QString NodeFormatStyle::format(const QUrl &url) const
{
    QString name = Platform::FileUrl::lastPathComponent(url);
    // "." is the folder of a relative path at the root: the root too, not a folder named ".".
    if ((name.isEmpty() || name == QLatin1String("/") || name == QLatin1String(".")) && m_driveFolderName)
        return *m_driveFolderName;
    return name;
}

NodeFormatStyle NodeFormatStyle::decode(const JsonReader &json)
{
    return NodeFormatStyle(json.read<OptionalOf<QString>>(kDriveFolderNameKey));
}

void NodeFormatStyle::encode(JsonWriter &json) const
{
    json.write<OptionalOf<QString>>(kDriveFolderNameKey, m_driveFolderName);
}

size_t qHash(const NodeFormatStyle &style, size_t seed)
{
    if (!style.driveFolderName())
        return qHashMulti(seed, 0);
    return qHashMulti(seed, 1, *style.driveFolderName());
}

} // namespace Lumora
