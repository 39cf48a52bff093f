/*
 * Passes the URL to Qt's desktop services and returns their answer unchanged.
 */
#include "QuorvantixLogin/WebAuth/BrowserOpener.h"

#include <QDesktopServices>

namespace Quorvantix {

BrowserOpener systemBrowserOpener()
{
    return [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

} // namespace Quorvantix
