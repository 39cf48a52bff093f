#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QtGlobal>

namespace Lumora {

// The source of request identifiers: 1, 2, ... up to the largest Int32, then 0, 1, 2, ...
// One instance lives in the service container and every request envelope draws from it.
// Touched only on the GUI thread (a call from another thread stops a debug build), so no two
// reads return the same value before a wrap.
class AutoIncrementIDGenerator {
public:
    // `counter` is the last value handed out; a fresh generator starts at 0.
    explicit AutoIncrementIDGenerator(qint32 counter = 0) : m_counter(counter) {}

    qint32 nextID();

private:
    qint32 m_counter;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::AutoIncrementIDGenerator, "AutoIncrementIDGenerator");
