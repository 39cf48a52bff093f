/*
 * Records the address before calling onOpen, which can already see it.
 */
#include "support/RecordingURLOpener.h"

bool RecordingURLOpener::open(const QUrl &url)
{
    opened.append(url);
    if (onOpen)
        onOpen(url);
    return result;
}
