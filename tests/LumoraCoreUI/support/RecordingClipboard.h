#pragma once

#include "Platform/Clipboard/ClipboardWriting.h"

#include <QStringList>

// Records what is copied, as the clipboard would hold it, and answers with `accepts`.
class RecordingClipboard final : public Platform::ClipboardWriting {
public:
    bool copyText(const QString &text) override
    {
        copied.append(text);
        return accepts;
    }
    bool copyURL(const QUrl &url) override
    {
        if (!url.isValid() || url.isRelative())
            return false;
        return copyText(url.toString(QUrl::FullyEncoded));
    }

    QStringList copied;
    bool accepts = true;
};
