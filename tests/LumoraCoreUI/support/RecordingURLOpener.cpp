#include "support/RecordingURLOpener.h"

bool RecordingURLOpener::open(const QUrl &url)
{
    opened.append(url);
    return result;
}
