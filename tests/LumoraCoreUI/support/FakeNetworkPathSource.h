#pragma once

#include "LumoraCoreUI/Utils/Network/NetworkPathSource.h"

#include <memory>

namespace LumoraTest {

// A path monitor the test drives; its state outlives it so the test can see it was stopped.
struct FakeNetworkPathSource : Lumora::NetworkPathSource {
    struct State {
        Handler handler;
        bool started = false;
        bool cancelled = false;
    };

    explicit FakeNetworkPathSource(std::shared_ptr<State> shared) : state(std::move(shared)) {}
    ~FakeNetworkPathSource() override { cancel(); }

    void start(Handler handler) override;
    void cancel() override { state->cancelled = true; }

    std::shared_ptr<State> state;
};

} // namespace LumoraTest
