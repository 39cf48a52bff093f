#pragma once

#include <QUrl>

#include <functional>

namespace Quorvantix {

// Opens a page in the user's browser; false when the desktop refuses. Tests record instead.
using BrowserOpener = std::function<bool(const QUrl &url)>;

// QDesktopServices::openUrl.
BrowserOpener systemBrowserOpener();

} // namespace Quorvantix
