#pragma once

#include <QString>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ReportHelper {
public:
    ReportHelper() = delete;

    // An unexpected value: logged as an error by the general logger, then captured as a
    // message; the before-send filter decides whether it leaves. Callable from any thread.
    static void reportToSentryIfProd(const QString &message, QuorvantixDI::SimpleResolvable &container);
};

} // namespace Lumora
