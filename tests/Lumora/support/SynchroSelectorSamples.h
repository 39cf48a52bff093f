#pragma once

#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/UISynchroInfo.h"

#include <QList>

#include <optional>

namespace LumoraTest {

// One synchronisation of the selector: synchronisation `synchroDbId` into /home/ada/<folder> of
// drive `driveDbId` named `driveName`, advanced when it has a target node, with `errors` errors.
struct SelectorSynchroSample {
    qint64 synchroDbId = 1;
    qint64 driveDbId = 40;
    QString driveName = QStringLiteral("Family");
    QString folder = QStringLiteral("Family");
    std::optional<Lumora::UIHexColor> driveColor = Lumora::UIHexColor(0x2d, 0x7c, 0xd3);
    std::optional<QString> targetNodeId;
    qint64 errors = 0;

    Lumora::UISynchroInfo info() const;
};

QList<Lumora::UISynchroInfo> selectorInfos(const QList<SelectorSynchroSample> &samples);

} // namespace LumoraTest
