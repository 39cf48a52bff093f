#pragma once

#include "Platform/Workspace/URLOpening.h"

#include <functional>

namespace Platform {

inline constexpr char kSettingsLinkNotOpenedLog[] =
    "System settings link not opened, no equivalent on this desktop: %s";
inline constexpr char kUrlRefusedLog[] = "Address not opened, its scheme is not one the desktop opens for us: %s";
inline constexpr char kOpenFailedLog[] = "The desktop could not open the address: %s";

// What an address is to the desktop: a web page, a local file, a link into the system settings
// of another platform (kept as data, no equivalent pane here), or anything else.
enum class URLKind { web, localFile, systemSettings, other };

URLKind urlKindOf(const QUrl &url);

// Web pages and local files go to the injected opener (QDesktopServices in the program);
// settings links and other schemes are only logged, so no stray handler ever runs. When the
// desktop cannot open a page or a file (no browser, no file manager), the failure notice tells
// the person: a log line alone would leave a button that seems to do nothing.
class DesktopURLOpener final : public URLOpening {
public:
    using Opener = std::function<bool(const QUrl &)>;
    using FailureNotice = std::function<void(const QUrl &)>;

    explicit DesktopURLOpener(Opener opener, FailureNotice onFailure = {});

    bool open(const QUrl &url) override;

    // The desktop's own handler for an address.
    static Opener systemOpener();

private:
    Opener m_opener;
    FailureNotice m_onFailure;
};

} // namespace Platform
