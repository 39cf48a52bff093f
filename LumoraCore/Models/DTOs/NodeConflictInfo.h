#pragma once

#include <QString>

namespace Lumora {

// One copy of a conflicting item: who changed it last, its size and when.
struct NodeConflictInfo {
    QString authorName;
    qint64 fileSize = 0;
    double lastModificationDate = 0; // whole seconds since 1970-01-01, from the engine's integer

    NodeConflictInfo() = default;
    NodeConflictInfo(QString aAuthorName, qint64 aFileSize, qint64 aLastModificationDate)
        : authorName(std::move(aAuthorName)), fileSize(aFileSize), lastModificationDate(double(aLastModificationDate))
    {
    }
};

} // namespace Lumora
