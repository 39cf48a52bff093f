#pragma once

#include "Platform/Reactive/Publisher.h"

#include <vector>

namespace TestSupport {

// Keeps every value a publisher sends while it lives.
template <class T>
struct Recorder {
    explicit Recorder(const Platform::Publisher<T> &publisher)
        : subscription(publisher.sink([this](const T &value) { values.push_back(value); }))
    {
    }
    std::vector<T> values;
    Platform::Cancellable subscription;
};

} // namespace TestSupport
