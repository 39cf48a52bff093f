#pragma once

#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"

#include <concepts>

namespace Lumora {

// What the query fetcher needs to log a request without knowing its body.
template <class R>
concept XPCLoggableRequest = requires(const R &request)
{
    {
        request.requestNum()
        } -> std::same_as<RequestNum>;
    {
        request.requestId()
        } -> std::same_as<qint32>;
};

} // namespace Lumora
