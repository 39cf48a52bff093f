/*
 * Tells whether Qt can read SVG images, and logs an error when it cannot.
 */
#include "LumoraCoreUI/Utils/SvgImageSupport.h"

#include "LumoraCore/Logging/QXLogger.h"

#include <QImageReader>

namespace Lumora {

bool checkSvgImageSupport(const QXLogger &logger, const QList<QByteArray> &formats)
{
    // An exact match on the lower-case name, the form in which Qt lists its formats.
    if (formats.contains(QByteArrayLiteral("svg")))
        return true;
    logger.error(QString::fromLatin1(kSvgImagePluginMissingLog));
    return false;
}

bool checkSvgImageSupport(const QXLogger &logger)
{
    return checkSvgImageSupport(logger, QImageReader::supportedImageFormats());
}

} // namespace Lumora
