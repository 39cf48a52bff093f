#include "Lumora/Tray/TrayIconTooltip.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QStringList>

namespace Lumora {

namespace {

// The last component of the local folder, as a path shows it ("/" for the root).
QString folderName(const QUrl &localPath)
{
    const QString name = localPath.adjusted(QUrl::StripTrailingSlash).fileName();
    return name.isEmpty() ? localPath.path() : name;
}

} // namespace

QString TrayIconTooltip::generate(const QList<UISynchroStateContext> &contexts, const LumoraLocalizable &texts)
{
    if (contexts.isEmpty())
        return {};
    if (contexts.size() == 1)
        return contexts.first().state.status.statusItemTooltip(texts);
    // Joined by position: a context equal to the last one (the same folder twice) still ends its line.
    QStringList lines;
    lines.reserve(contexts.size());
    for (const UISynchroStateContext &context : contexts)
        lines.append(folderName(context.synchro.localPath) + QStringLiteral(" - ") +
                     context.state.status.statusItemTooltip(texts));
    return lines.join(QLatin1Char('\n'));
}

} // namespace Lumora
