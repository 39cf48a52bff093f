#pragma once

#include "Platform/Workspace/FileManagerRevealing.h"

#include <QStringList>

// Records every path it is asked to show and answers with `result`; like the real one, it
// refuses an empty path without recording it.
class RecordingFileManager final : public Platform::FileManagerRevealing {
public:
    QCoro::Task<bool> reveal(QString path) override;

    QStringList revealed;
    bool result = true;
};
