/*
 * Scans the folders in order and returns the first word of the first non-empty Exec= line. A
 * folder whose entry can't be opened, or holds no such line, passes the search on to the next.
 */
#include "tools/EngineStandin/DesktopEntryLocator.h"

#include <QFile>

namespace LumoraStandin {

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
            // Skipping empty sections tolerates repeated spaces: "app  --new %U" gives "app".
            // Quotes aren't interpreted.
            const QString first = command.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            if (!first.isEmpty())
                return first;
        }
    }
    return std::nullopt;
}

} // namespace LumoraStandin
