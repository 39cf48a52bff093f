/*
 * Builds the light and dark file names of each animation and picks between them. An accessor joins
 * a stem with its suffixes through pair on the first call and keeps the result in a static; the
 * two permission walkthroughs also get a prefix for the running system. Nothing here opens the
 * files or checks that they exist.
 */
#include "LumoraResources/Assets/ThemedAnimation.h"

namespace Lumora {

namespace {

ThemedAnimation pair(const QString &stem)
{
    // "cloud-sync" becomes "cloud-sync-light" and "cloud-sync-dark"; ResourceBundle adds the
    // folder and the .json ending.
    return ThemedAnimation(stem + QStringLiteral("-light"), stem + QStringLiteral("-dark"));
}

// Read once: the prefix follows the system the process runs on.
ThemedAnimation permissionPair(const char *stem)
{
    // On Linux "permission-full-disk-access" becomes "older-permission-full-disk-access-light" and
    // its dark twin.
    return pair(ThemedAnimation::permissionPrefix(QOperatingSystemVersion::current()) + QLatin1String(stem));
}

} // namespace

const QString &ThemedAnimation::animation(std::optional<Appearance> appearance) const
{
    // An empty optional compares unequal to dark, so it falls to the light name.
    return appearance == Appearance::dark ? m_dark : m_light;
}

QString ThemedAnimation::permissionPrefix(const QOperatingSystemVersion &system)
{
    // Versions of different systems never compare greater or equal, so only macOS 26 and later
    // take the newer artwork.
    const QOperatingSystemVersion firstNewer(QOperatingSystemVersion::MacOS, 26, 0, 0);
    // macOS 15.5 gives "older-", while 26.0 and 26.1 give "macos26-".
    return system >= firstNewer ? QStringLiteral("macos26-") : QStringLiteral("older-");
}

const ThemedAnimation &ThemedAnimation::LumoraCheckmark()
{
    static const ThemedAnimation animation = pair(QStringLiteral("lumora-checkmark"));
    return animation;
}

const ThemedAnimation &ThemedAnimation::cloudPause()
{
    static const ThemedAnimation animation = pair(QStringLiteral("cloud-pause"));
    return animation;
}

const ThemedAnimation &ThemedAnimation::cloudSync()
{
    static const ThemedAnimation animation = pair(QStringLiteral("cloud-sync"));
    return animation;
}

const ThemedAnimation &ThemedAnimation::offline()
{
    static const ThemedAnimation animation = pair(QStringLiteral("offline"));
    return animation;
}

const ThemedAnimation &ThemedAnimation::LumoraLoader()
{
    static const ThemedAnimation animation = pair(QStringLiteral("lumora-loader"));
    return animation;
}

const ThemedAnimation &ThemedAnimation::LumoraSynchronizeFiles()
{
    static const ThemedAnimation animation = pair(QStringLiteral("lumora-synchronize-files"));
    return animation;
}

const ThemedAnimation &ThemedAnimation::permissionFullDiskAccess()
{
    static const ThemedAnimation animation = permissionPair("permission-full-disk-access");
    return animation;
}

const ThemedAnimation &ThemedAnimation::permissionNimbraExtension()
{
    static const ThemedAnimation animation = permissionPair("permission-nimbra-extension");
    return animation;
}

const ThemedAnimation &ThemedAnimation::backgroundActivity()
{
    // Uses pair, not permissionPair, so despite its stem the name is the same on each system.
    static const ThemedAnimation animation = pair(QStringLiteral("permission-background-activity"));
    return animation;
}

} // namespace Lumora
