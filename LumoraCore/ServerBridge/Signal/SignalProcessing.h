#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QByteArray>

namespace Lumora {

// Intake of the engine's pushed signals. enqueue may be called from any thread; it never
// blocks and never fails.
class SignalProcessing {
public:
    virtual ~SignalProcessing() = default;
    virtual void enqueue(const QByteArray &data) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SignalProcessing, "SignalProcessing");
