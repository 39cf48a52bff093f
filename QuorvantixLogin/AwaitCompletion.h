#pragma once

#include "Platform/Async/OneShot.h"
#include "QuorvantixLogin/Result.h"

#include <QCoro/QCoroTask>

#include <type_traits>

namespace Quorvantix {

// The task form of a completion-form operation: start(done) runs the operation with a
// completion that ends the task, with the value or by throwing the error.
template <class T, class Start>
QCoro::Task<T> awaitCompletion(Start start)
{
    Platform::OneShot<T> outcome;
    start([outcome](Result<T> result) {
        if (!result.isSuccess())
            outcome.fail(result.error());
        else if constexpr (std::is_void_v<T>)
            outcome.resolve();
        else
            outcome.resolve(result.get());
    });
    co_return co_await outcome;
}

} // namespace Quorvantix
