#pragma once

#include "Lumora/DriveTargetAssembly.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "StandinFixture.h"
#include "support/RecordingURLOpener.h"

#include <algorithm>

namespace AppEndToEnd {

// The application's windows built as the application builds them, over the assembled core in
// front of the stand-in: the application's own services are added to the core's container.
class ApplicationEndToEnd : public EndToEnd::StandinTest {
protected:
    ApplicationEndToEnd()
    {
        using namespace Lumora;
        // The application's desktop facilities come after the core's records, which the
        // assembled core has already stored (with its own clock, settings and transport).
        const TargetAssembly::Factories coreServices = TargetAssembly(core->container).getCommonServices(false);
        const DriveTargetAssembly application(core->container);
        TargetAssembly::Factories desktop = application.getCommonServices(false);
        desktop.erase(desktop.begin(), desktop.begin() + std::ptrdiff_t(coreServices.size()));
        registerFactoriesInDI(desktop, core->container);
        registerFactoriesInDI(application.getTargetServices(), core->container);
        // Nothing leaves the test for the desktop's browser.
        core->container.store(QuorvantixDI::Factory::of<Platform::URLOpening>(
            [o = opener](const auto &, auto &) { return std::shared_ptr<Platform::URLOpening>(o); }));
    }

    // How many requests of this number the stand-in has received.
    qsizetype requestCount(Lumora::RequestNum request)
    {
        const std::vector<qint32> seen = requestsSeen();
        return std::count(seen.begin(), seen.end(), qint32(request));
    }

    std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
};

} // namespace AppEndToEnd
