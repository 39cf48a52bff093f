/*
 * Resolves symbol names to line icons under Images/Symbols.
 */
#include "LumoraResources/Assets/SystemSymbols.h"

#include "LumoraResources/Assets/SharedIcon.h"

#include <QFile>

namespace Lumora {

QString SystemSymbols::resourcePath(const QString &name)
{
    return QStringLiteral(":/LumoraResources/Images/Symbols/") + name + QStringLiteral(".svg");
}

QIcon SystemSymbols::image(const QString &name)
{
    const QString path = resourcePath(name);
    // The existence test keeps unknown names out of the shared icon table.
    return QFile::exists(path) ? sharedIcon(path) : QIcon();
}

} // namespace Lumora
