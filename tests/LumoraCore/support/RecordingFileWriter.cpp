/*
 * Collects log lines in a mutex-guarded record shared with the test, or throws a disk-full error
 * while failing is set.
 */
#include "support/RecordingFileWriter.h"

namespace LumoraTest {

QStringList RecordedLines::snapshot()
{
    std::lock_guard lock(mutex);
    return lines;
}

void RecordingFileWriter::append(const QString &line)
{
    std::lock_guard lock(recorded->mutex);
    if (recorded->failing)
        throw Lumora::LogFileError(QStringLiteral("Cannot write to"), QStringLiteral("/full%disk"), ENOSPC);
    recorded->lines.append(line);
}

} // namespace LumoraTest
