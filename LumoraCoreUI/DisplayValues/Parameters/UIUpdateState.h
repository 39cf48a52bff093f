#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

#include <QHashFunctions>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The updater's state as the application shows it.
class UIUpdateState {
public:
    enum Value { upToDate, checking, available, downloading, ready, checkError, downloadError, updateError };

    constexpr UIUpdateState(Value value) : m_value(value) {}
    // Never fails: an engine value without a case is reported once and gives upToDate.
    UIUpdateState(LMC::UpdateState engineValue, QuorvantixDI::SimpleResolvable &container);

    constexpr Value value() const { return m_value; }
    // A version is on offer: available, downloading or ready.
    bool isUpdateAvailable() const;

    friend constexpr bool operator==(UIUpdateState, UIUpdateState) = default;

private:
    Value m_value;
};

inline size_t qHash(UIUpdateState state, size_t seed = 0)
{
    return ::qHash(int(state.value()), seed);
}

} // namespace Lumora
