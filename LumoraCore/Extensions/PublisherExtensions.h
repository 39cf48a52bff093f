#pragma once

#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Publisher.h"

#include <utility>

namespace Lumora {

// The one-line subscription of view models: values re-delivered on the main thread's next turn,
// the subscription kept in `store` for as long as the owner keeps the bag.
template <class T, class F>
void receiveOnMain(const Platform::Publisher<T> &publisher, Platform::CancellableBag &store, F receiveValue)
{
    publisher.receiveOnMain().sink(std::move(receiveValue)).store(store);
}

} // namespace Lumora
