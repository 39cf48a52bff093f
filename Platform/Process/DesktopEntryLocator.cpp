/*
 * Looks through the given folders in order for a desktop entry that names a program. Each file
 * that opens is read line by line until its main group gives a usable Exec value, whose first word
 * is the answer. A file that cannot be opened, or gives no program, passes the search on to the
 * next folder.
 */
#include "Platform/Process/DesktopEntryLocator.h"

#include <QFile>
#include <QStandardPaths>

namespace Platform {

namespace {

const QString kMainGroup = QStringLiteral("[Desktop Entry]");
const QString kExecKey = QStringLiteral("Exec=");

// The first word of an Exec value: up to the first space, or between double quotes (where a
// backslash escapes the next character).
QString firstWord(const QString &command)
{
    if (!command.startsWith(u'"'))
        return command.section(u' ', 0, 0, QString::SectionSkipEmpty);
    QString word;
    for (qsizetype i = 1; i < command.size(); ++i) {
        const QChar c = command.at(i);
        if (c == u'"')
            return word;
        // The escaped character is taken as it is, so \" adds a quote to the word instead of
        // ending it.
        if (c == u'\\' && i + 1 < command.size())
            word.append(command.at(++i));
        else
            word.append(c);
    }
    return {}; // an unterminated quote is no program
}

std::optional<QString> programOfEntry(QFile &entry)
{
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Every group header sets this anew, so an Exec key in a later group, such as a
            // desktop action's, is not taken.
            inMainGroup = line == kMainGroup;
            continue;
        }
        if (!inMainGroup || !line.startsWith(kExecKey))
            continue;
        const QString first = firstWord(line.mid(kExecKey.size()).trimmed());
        if (!first.isEmpty())
            return first;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> DesktopEntryLocator::program(const QString &desktopId, const QStringList &folders)
{
    for (const QString &folder : folders) {
        QFile entry(folder + u'/' + desktopId + QStringLiteral(".desktop"));
        if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        if (auto found = programOfEntry(entry))
            return found;
    }
    return std::nullopt;
}

QStringList DesktopEntryLocator::applicationFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

} // namespace Platform
