/*
 * Turns sample rows into node contexts, placing a fixed drive and synchronisation around each
 * sample's own values.
 */
#include "support/ActivityRowSamples.h"

#include "Platform/Paths/FileUrl.h"

namespace LumoraTest {

Lumora::UISynchroNodeContext ActivityRowSample::context() const
{
    // Without a newPath the node gets no updated URL at all, rather than an empty one.
    const std::optional<QUrl> updated = newPath ? std::optional(Platform::FileUrl::fromPath(*newPath)) : std::nullopt;
    Lumora::UISynchroNode node(id, QStringLiteral("node-%1").arg(id), type, Platform::FileUrl::fromPath(path), updated,
                               direction, status, instruction, size, progress, date);
    Lumora::UIDrive drive;
    drive.dbId = 40;
    drive.driveId = 3040;
    drive.name = QStringLiteral("Family");
    Lumora::UISynchro synchro;
    synchro.dbId = 5;
    // Must equal the drive's dbId above, 40, for the synchronisation to belong to that drive.
    synchro.driveDbId = 40;
    synchro.localPath = QUrl::fromLocalFile(localPath);
    return Lumora::UISynchroNodeContext({}, {}, drive, synchro, node);
}

QList<Lumora::UISynchroNodeContext> activityContexts(const QList<ActivityRowSample> &samples)
{
    QList<Lumora::UISynchroNodeContext> contexts;
    for (const ActivityRowSample &sample : samples)
        contexts.append(sample.context());
    return contexts;
}

} // namespace LumoraTest
