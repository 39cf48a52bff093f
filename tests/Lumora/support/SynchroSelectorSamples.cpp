/*
 * Turns compact samples into full synchronisation infos, filling what a sample leaves out with
 * fixed values such as the idle status and the preview account and user.
 */
#include "support/SynchroSelectorSamples.h"

#include "LumoraCoreUI/Utils/Previews/PreviewHelper.h"

namespace LumoraTest {

Lumora::UISynchroInfo SelectorSynchroSample::info() const
{
    using namespace Lumora;
    const UISynchro synchro(synchroDbId, driveDbId, QUrl::fromLocalFile(QStringLiteral("/home/ada/") + folder),
                            targetNodeId, true, false);
    // The second argument is derived from the database id, 40 giving 3040, so samples of different
    // drives differ there too.
    const UIDrive drive(driveDbId, driveDbId + 3000, driveName, true, driveColor);
    return {UISynchroContext(synchro, drive, PreviewHelper::account(), PreviewHelper::user(), std::nullopt),
            UISynchroState(errors, UISynchroStatus::idle, qint32(synchroDbId), true)};
}

QList<Lumora::UISynchroInfo> selectorInfos(const QList<SelectorSynchroSample> &samples)
{
    QList<Lumora::UISynchroInfo> infos;
    for (const SelectorSynchroSample &sample : samples)
        infos << sample.info();
    return infos;
}

} // namespace LumoraTest
