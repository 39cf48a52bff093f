#include "LumoraCoreUI/Utils/Formatter/NodeFormatStyle.h"

#include "Platform/Paths/FileUrl.h"

#include <QHashFunctions>

namespace Lumora {

QString NodeFormatStyle::format(const QUrl &url) const
{
    QString name = Platform::FileUrl::lastPathComponent(url);
    if ((name.isEmpty() || name == QLatin1String("/")) && m_driveFolderName)
        return *m_driveFolderName;
    return name;
}

size_t qHash(const NodeFormatStyle &style, size_t seed)
{
    if (!style.driveFolderName())
        return qHashMulti(seed, 0);
    return qHashMulti(seed, 1, *style.driveFolderName());
}

} // namespace Lumora
