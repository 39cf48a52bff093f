/*
 * Keeps one icon per resource path in a mutex-guarded table that is emptied when the application
 * object is destroyed.
 */
#include "LumoraResources/Assets/SharedIcon.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>

namespace Lumora {

namespace {
struct Icons {
    QMutex mutex;
    QHash<QString, QIcon> byPath;
};

Icons &icons()
{
    static Icons held;
    // Initialised once, so the clean-up is registered once however many icons are requested.
    static const bool releasedAtExit = [] {
        // The icons' engines go with the application whose pictures they cache.
        qAddPostRoutine([] {
            const QMutexLocker lock(&held.mutex);
            held.byPath.clear();
        });
        return true;
    }();
    Q_UNUSED(releasedAtExit);
    return held;
}
} // namespace

QIcon sharedIcon(const QString &path)
{
    Icons &all = icons();
    const QMutexLocker lock(&all.mutex);
    auto found = all.byPath.constFind(path);
    if (found == all.byPath.cend())
        found = all.byPath.insert(path, QIcon(path));
    // The copy is made while the lock is still held.
    return *found;
}

} // namespace Lumora
