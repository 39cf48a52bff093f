/*
 * Derives the identity of a set of conflicts from its errors' paths, so both order and repeats
 * count.
 */
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictsToResolve.h"

#include <QStringList>

namespace Lumora {

QString ConflictsToResolve::id() const
{
    QStringList paths;
    paths.reserve(errors.size());
    for (const SynchroError &error : errors)
        paths.append(error.metadata.path);
    return paths.join(u',');
}

} // namespace Lumora
