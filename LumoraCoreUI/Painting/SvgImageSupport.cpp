#include "LumoraCoreUI/Painting/SvgImageSupport.h"

#include "LumoraCore/Logging/Logger.h"

#include <QImageReader>

namespace Lumora {

bool checkSvgImageSupport(const Logger &logger, const QList<QByteArray> &formats)
{
    if (formats.contains(QByteArrayLiteral("svg")))
        return true;
    logger.error(QString::fromLatin1(kSvgImagePluginMissingLog));
    return false;
}

bool checkSvgImageSupport(const Logger &logger)
{
    return checkSvgImageSupport(logger, QImageReader::supportedImageFormats());
}

} // namespace Lumora
