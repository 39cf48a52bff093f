#include "tools/EngineStandin/DesktopEntryLocator.h"

#include <QDir>
#include <QFile>

namespace LumoraStandin {

QStringList DesktopEntryLocator::applicationFolders(const QString &dataHome, const QString &dataDirs)
{
    QStringList folders;
    const QString home = dataHome.startsWith(QLatin1Char('/')) ? dataHome
                                                               : QDir::homePath() + QStringLiteral("/.local/share");
    folders << home + QStringLiteral("/applications");
    const QString system = dataDirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : dataDirs;
    for (const QString &folder : system.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (folder.startsWith(QLatin1Char('/')))
            folders << folder + QStringLiteral("/applications");
    }
    return folders;
}

std::optional<QString> DesktopEntryLocator::program(const QString &bundleIdentifier, const QStringList &folders)
{
    for (const QString &folder : folders) {
        QFile entry(folder + QLatin1Char('/') + bundleIdentifier + QStringLiteral(".desktop"));
        if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!entry.atEnd()) {
            const QString line = QString::fromUtf8(entry.readLine()).trimmed();
            if (!line.startsWith(QStringLiteral("Exec=")))
                continue;
            const QString command = line.mid(5).trimmed();
            const QString first = command.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            if (!first.isEmpty())
                return first;
        }
    }
    return std::nullopt;
}

} // namespace LumoraStandin
