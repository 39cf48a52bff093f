#pragma once

#include <atomic>
#include <memory>

namespace Platform {

// QCoro tasks cannot be cancelled: long-running flows check a token after every co_await.
class CancellationToken {
public:
    CancellationToken() : m_flag(std::make_shared<std::atomic<bool>>(false)) {}

    void cancel() const { m_flag->store(true); }
    bool isCancelled() const { return m_flag->load(); }
    explicit operator bool() const { return !isCancelled(); }

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

} // namespace Platform
