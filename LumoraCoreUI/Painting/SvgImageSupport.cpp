#include "LumoraCoreUI/Painting/SvgImageSupport.h"

#include "LumoraCore/Logging/Logger.h"

#include <QBuffer>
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
    // Only the SVG reader is asked for, with a picture of its own: listing the formats would load
    // every image plugin at start, where the icons need this one alone.
    QByteArray picture = QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>");
    QBuffer buffer(&picture);
    QImageReader reader(&buffer, QByteArrayLiteral("svg"));
    reader.setAutoDetectImageFormat(false);
    return checkSvgImageSupport(logger,
                                reader.canRead() ? QList<QByteArray>{QByteArrayLiteral("svg")} : QList<QByteArray>{});
}

} // namespace Lumora
