#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;

// The kind of network proxy.
class UIProxyType {
public:
    enum Value { system, http, socks5, none };

    constexpr UIProxyType(Value value) : m_value(value) {}
    // Never fails: an engine value without a case is reported once and gives none.
    UIProxyType(LMC::ProxyType engineValue, QuorvantixDI::SimpleResolvable &container);

    // The choices the network preferences offer, in their order: none, system, http. (A
    // SOCKS5 proxy set elsewhere is kept but cannot be chosen.)
    static const QList<UIProxyType> &selectionOptions();

    constexpr Value value() const { return m_value; }
    // The case name, for descriptions.
    QString name() const;
    // Empty for socks5, which is never offered.
    QString label(const LumoraLocalizable &texts) const;
    LMC::ProxyType toLMCProxyType() const;

    friend constexpr bool operator==(UIProxyType, UIProxyType) = default;

private:
    Value m_value;
};

inline size_t qHash(UIProxyType type, size_t seed = 0)
{
    return ::qHash(int(type.value()), seed);
}

} // namespace Lumora
