#pragma once

#include "Platform/Async/ThreadAffinity.h"

#include <memory>

namespace Platform {

// QCoro tasks cannot be cancelled: long-running flows check a token after every co_await.
// GUI thread only, like the flows.
class CancellationToken {
public:
    CancellationToken() : m_flag(std::make_shared<bool>(false)) {}

    void cancel() const
    {
        assertGuiThread();
        *m_flag = true;
    }
    bool isCancelled() const
    {
        assertGuiThread();
        return *m_flag;
    }
    explicit operator bool() const { return !isCancelled(); }

private:
    std::shared_ptr<bool> m_flag;
};

} // namespace Platform
