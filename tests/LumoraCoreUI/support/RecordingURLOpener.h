#pragma once

#include "Platform/Workspace/URLOpening.h"

#include <QList>
#include <QUrl>

#include <functional>

// Records every address it is asked to open and answers with `result`; onOpen, when set, hears
// of each as it is opened.
class RecordingURLOpener final : public Platform::URLOpening {
public:
    bool open(const QUrl &url) override;

    QList<QUrl> opened;
    std::function<void(const QUrl &)> onOpen;
    bool result = true;
};
