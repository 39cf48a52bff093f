#pragma once

#include "Platform/Clipboard/ClipboardWriting.h"

#include <QStringList>

// Records what is copied, as the clipboard would hold it, and answers with `accepts`.
class RecordingClipboard final : public Platform::ClipboardWriting {
public:
    bool copyText(const QString &text) override;
    bool copyURL(const QUrl &url) override;

    QStringList copied;
    bool accepts = true;
};
