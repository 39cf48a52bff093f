/*
 * Makes a drive's name fit to be a single folder name and joins a name to its parent, refusing
 * results that land elsewhere.
 */
#include "LumoraCore/Services/SyncCreation/LocalFolderName.h"

#include <QDir>

namespace Lumora::LocalFolderName {

QString sanitized(const QString &name, const QString &fallback)
{
    QString result = name;
    result.replace(u'/', u'-');
    result.remove(QChar(u'\0'));
    if (result.isEmpty() || result == u"." || result == u"..")
        return fallback;
    return result;
}

std::optional<QString> childOf(const QString &parent, const QString &name)
{
    const QString cleanParent = QDir::cleanPath(parent);
    const QString child = QDir::cleanPath(cleanParent + u'/' + name);
    // Under "/home/a", the name "x/y" has "/home/a/x" as its parent and "." is the parent itself,
    // so both give none.
    if (QDir::cleanPath(child + QStringLiteral("/..")) != cleanParent || child == cleanParent)
        return std::nullopt;
    return child;
}

} // namespace Lumora::LocalFolderName
