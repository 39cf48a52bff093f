#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNodeContext.h"

#include <QList>

namespace LumoraTest {

// An activity row of synchronisation 5 (folder /home/ada/Family) of drive 40 (web id 3040):
// a file at `path`, synchronised, sent up, modified at `date`.
struct ActivityRowSample {
    qint32 id = 1;
    QString path = QStringLiteral("/Documents/report.pdf");
    std::optional<QString> newPath;
    std::optional<Lumora::UINodeType> type = Lumora::UINodeType::file;
    std::optional<Lumora::UISynchroDirection> direction = Lumora::UISynchroDirection::up;
    std::optional<Lumora::UISynchroFileStatus> status = Lumora::UISynchroFileStatus::done;
    std::optional<Lumora::UISynchroFileInstruction> instruction = Lumora::UISynchroFileInstruction::update;
    qint64 size = 2048;
    qint64 progress = -1;
    QDateTime date = QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC);
    QString localPath = QStringLiteral("/home/ada/Family");

    Lumora::UISynchroNodeContext context() const;
};

QList<Lumora::UISynchroNodeContext> activityContexts(const QList<ActivityRowSample> &samples);

} // namespace LumoraTest
