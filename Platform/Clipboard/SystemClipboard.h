#pragma once

#include "Platform/Clipboard/ClipboardWriting.h"

namespace Platform {

inline constexpr char kClipboardURLRefusedLog[] = "Address not copied, it is not a valid absolute one";

// The application's clipboard (QClipboard): the copied text becomes its only content, as plain
// text, so no richer form of an earlier copy is pasted in its place.
class SystemClipboard final : public ClipboardWriting {
public:
    bool copyText(const QString &text) override;
    bool copyURL(const QUrl &url) override;
};

} // namespace Platform
