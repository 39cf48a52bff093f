#include "LumoraCore/Constants/Constants.h"

namespace Lumora {

// The application has no bundle to read its name and identifier from: the fallbacks are the values.
const QString &Constants::appName()
{
    static const QString value = QStringLiteral("Lumora");
    return value;
}

const QString &Constants::bundleID()
{
    static const QString value = QStringLiteral("com.quorvantix.drive");
    return value;
}

const QString &Constants::nimbraBundleID()
{
    static const QString value = QStringLiteral("com.quorvantix.drive.desktopclient.NimbraExt");
    return value;
}

const QString &Constants::lumoraRootNodeId()
{
    static const QString value = QStringLiteral("1");
    return value;
}

const QString &Constants::matomoId()
{
    static const QString value = QStringLiteral("41");
    return value;
}

} // namespace Lumora
