#include "tools/EngineStandin/StandinSyncRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace LumoraStandin {

namespace {

// Far more numbered folders than anyone makes by hand.
constexpr int kHighestFolderNumber = 999;

} // namespace

bool StandinSyncRoot::isWithin(const QString &path, const QString &folder)
{
    // Adding a slash to "/" would give "//", which "/home" does not start with.
    if (folder == QStringLiteral("/"))
        return true;
    // The slash keeps siblings apart: "/a/bc" is not within "/a/b", while "/a/b/c" is.
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

StandinSyncRoot::StandinSyncRoot(const QString &path) : m_path(QDir::cleanPath(QDir(path).absolutePath()))
{
    if (!QDir().mkpath(m_path))
        throw std::runtime_error("cannot create the synchronisation root " + m_path.toStdString());
}

QString StandinSyncRoot::resolve(const QString &path) const
{
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(m_path + QLatin1Char('/') + path);
}

bool StandinSyncRoot::contains(const QString &absolutePath) const
{
    return isWithin(QDir::cleanPath(absolutePath), m_path);
}

void StandinSyncRoot::createFolder(const QString &absolutePath) const
{
    if (contains(absolutePath))
        QDir().mkpath(absolutePath);
}

void StandinSyncRoot::createFile(const QString &absolutePath) const
{
    if (!contains(absolutePath) || QFileInfo::exists(absolutePath))
        return;
    QDir().mkpath(QFileInfo(absolutePath).path());
    QFile file(absolutePath);
    if (file.open(QIODevice::WriteOnly))
        file.write("Written by the stand-in engine.\n");
}

bool StandinSyncRoot::isFreeForNewSync(const QString &path, const QStringList &synchronisedFolders)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    const QString cleaned = QDir::cleanPath(path);
    for (const QString &synchronised : synchronisedFolders) {
        const QString folder = QDir::cleanPath(synchronised);
        // Both directions count: next to a synchronised "/a/b", neither "/a" nor "/a/b/c" is free.
        if (isWithin(cleaned, folder) || isWithin(folder, cleaned))
            return false;
    }
    const QFileInfo info(cleaned);
    if (!info.exists())
        return true;
    // Hidden and system entries count too, so a folder holding just a dot file is not empty.
    return info.isDir() && QDir(cleaned).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

std::optional<QString> StandinSyncRoot::freeFolderFor(const QString &basePath,
                                                      const QStringList &synchronisedFolders) const
{
    const QString name = QFileInfo(QDir::cleanPath(basePath)).fileName();
    if (name.isEmpty())
        return std::nullopt;
    // The first try is the bare name: "Photos", then "Photos (2)", up to "Photos (999)".
    for (int number = 1; number <= kHighestFolderNumber; ++number) {
        const QString candidate =
            resolve(number == 1 ? name : QStringLiteral("%1 (%2)").arg(name, QString::number(number)));
        if (isFreeForNewSync(candidate, synchronisedFolders))
            return candidate;
    }
    return std::nullopt;
}

} // namespace LumoraStandin
