/*
 * Supplies fixed strings from function-local statics, which are built on the first call, even with
 * several threads, and returned by reference. The name and the identifier are taken from
 * BundleInfo::main() through appNameOf() and bundleIDOf(), which accept any Info and cache
 * nothing.
 */
#include "LumoraCore/Constants/Constants.h"

#include "LumoraCore/Constants/BundleInfo.h"

namespace Lumora {

// Read once, from the compiled-in Info.
const QString &Constants::appName()
{
    static const QString value = appNameOf(BundleInfo::main());
    return value;
}

QString Constants::appNameOf(const BundleInfo &info)
{
    // The bundle's name when it has one as text.
    const std::optional<QString> name = info.string(QString::fromLatin1(BundleInfo::kBundleNameKey));
    // An empty name counts as missing: LogFileWriter places this name between the state folder and
    // /logs, and an empty one would remove that folder level.
    return name && !name->isEmpty() ? *name : QStringLiteral("Lumora");
}

const QString &Constants::bundleID()
{
    static const QString value = bundleIDOf(BundleInfo::main());
    return value;
}

QString Constants::bundleIDOf(const BundleInfo &info)
{
    return info.string(QString::fromLatin1(BundleInfo::kBundleIdentifierKey)).value_or(QString());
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
