#pragma once

#include <QString>

namespace Lumora {

// One copy of a conflicting item: who changed it last, its size and when.
struct NodeConflictInfo {
    QString authorName;
    qint64 fileSize = 0;
    double lastModificationDate = 0; // whole seconds since 1970-01-01, from the engine's integer

    NodeConflictInfo() = default;
    NodeConflictInfo(QString authorName, qint64 fileSize, qint64 lastModificationDate)
        : authorName(std::move(authorName)), fileSize(fileSize), lastModificationDate(double(lastModificationDate))
    {
    }
};

} // namespace Lumora
