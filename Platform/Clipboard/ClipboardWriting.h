#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QString>
#include <QUrl>

namespace Platform {

// Puts what the user copies on the desktop's clipboard, in place of everything it held. Each
// returns whether the clipboard holds it afterwards. GUI thread only.
class ClipboardWriting {
public:
    virtual ~ClipboardWriting() = default;

    virtual bool copyText(const QString &text) = 0;
    // An absolute address, as its full encoded text; an invalid or relative one is refused.
    virtual bool copyURL(const QUrl &url) = 0;
};

} // namespace Platform

QX_DI_TYPE_NAME(Platform::ClipboardWriting, "ClipboardWriting");
