#pragma once

#include "Platform/Workspace/URLOpening.h"

#include <QList>
#include <QUrl>

// Records every address it is asked to open and answers with `result`.
class RecordingURLOpener final : public Platform::URLOpening {
public:
    bool open(const QUrl &url) override;

    QList<QUrl> opened;
    bool result = true;
};
