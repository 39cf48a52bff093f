#pragma once

#include "LumoraCore/Logging/LogFileError.h"
#include "LumoraCore/Logging/LogFileWriting.h"

#include <QStringList>

#include <cerrno>
#include <memory>
#include <mutex>

namespace LumoraTest {

// Lines as the log service hands them over; can be told to fail.
struct RecordedLines {
    std::mutex mutex;
    QStringList lines;
    bool failing = false;

    QStringList snapshot();
};

struct RecordingFileWriter : Lumora::LogFileWriting {
    explicit RecordingFileWriter(std::shared_ptr<RecordedLines> sink) : recorded(std::move(sink)) {}
    void append(const QString &line) override;
    std::shared_ptr<RecordedLines> recorded;
};

} // namespace LumoraTest
