/*
 * Records the path before answering, even when result is false.
 */
#include "support/RecordingFileManager.h"

QCoro::Task<bool> RecordingFileManager::reveal(QString path)
{
    if (path.isEmpty())
        co_return false;
    revealed.append(path);
    co_return result;
}
