#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QUrl>

namespace Platform {

// Opens addresses outside the application: web pages in the default browser, local files and
// folders in their default programs. Returns whether the desktop took the address.
class URLOpening {
public:
    virtual ~URLOpening() = default;

    virtual bool open(const QUrl &url) = 0;
};

} // namespace Platform

QX_DI_TYPE_NAME(Platform::URLOpening, "URLOpening");
