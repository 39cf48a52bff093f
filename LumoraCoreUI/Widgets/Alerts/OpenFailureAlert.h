#pragma once

class QUrl;
class QWidget;

namespace Lumora {

class AlertBox;
class LumoraLocalizable;

// Tells the person that the desktop could not open a page, file or folder (no browser, no file
// manager): the unexpected-error alert naming the address, over the host's window, or over the
// window a sheet host belongs to (or on its own without a host). Gives the alert, already
// presented.
AlertBox *showOpenFailureAlert(const QUrl &url, const LumoraLocalizable &texts, QWidget *host);

} // namespace Lumora
