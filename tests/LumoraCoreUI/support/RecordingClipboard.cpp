/*
 * Text is recorded even when refused; invalid or relative URLs are not.
 */
#include "support/RecordingClipboard.h"

bool RecordingClipboard::copyText(const QString &text)
{
    copied.append(text);
    return accepts;
}

bool RecordingClipboard::copyURL(const QUrl &url)
{
    if (!url.isValid() || url.isRelative())
        return false;
    return copyText(url.toString(QUrl::FullyEncoded));
}
