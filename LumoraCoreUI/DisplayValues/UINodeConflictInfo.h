#pragma once

#include "LumoraCore/Models/DTOs/NodeConflictInfo.h"

#include <QDateTime>
#include <QString>

namespace Lumora {

// Who last changed the other version of a conflicting file, its size and when it changed.
struct UINodeConflictInfo {
    QString authorName;
    qint64 fileSize = 0;
    QDateTime lastModificationDate;

    UINodeConflictInfo(QString aAuthorName, qint64 aFileSize, QDateTime aLastModificationDate)
        : authorName(std::move(aAuthorName)), fileSize(aFileSize),
          lastModificationDate(std::move(aLastModificationDate))
    {
    }
    // The engine's seconds since 1970 become a date to the millisecond; an invalid date when they
    // lie beyond what a date holds.
    explicit UINodeConflictInfo(const NodeConflictInfo &nodeConflictInfo);

    // Shown while the real details load; its date is the moment of the first read.
    static const UINodeConflictInfo &placeholder();

    bool operator==(const UINodeConflictInfo &) const = default;
};

} // namespace Lumora
