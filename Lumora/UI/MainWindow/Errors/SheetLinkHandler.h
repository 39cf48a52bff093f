#pragma once

#include "Platform/Workspace/URLOpening.h"

#include <functional>

namespace Lumora {

// The open-URL action a sheet installs on its texts: every link activated in them goes to the
// sheet's handler, which answers whether it handled the address.
class SheetLinkHandler final : public Platform::URLOpening {
public:
    explicit SheetLinkHandler(std::function<bool(const QUrl &)> handler) : m_handler(std::move(handler)) {}

    bool open(const QUrl &url) override { return m_handler(url); }

private:
    std::function<bool(const QUrl &)> m_handler;
};

} // namespace Lumora
