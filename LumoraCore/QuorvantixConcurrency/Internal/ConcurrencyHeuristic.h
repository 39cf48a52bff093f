#pragma once

#include <QLoggingCategory>

#include <optional>

namespace QuorvantixConcurrency {

// The library's own system-log category; it writes nowhere else.
Q_DECLARE_LOGGING_CATEGORY(concurrencyLog)

inline constexpr const char *kParallelismLogFormat = "Using a parallelism of %ld";

// How many child tasks a windowed operation keeps in flight when the caller names no width.
class ConcurrencyHeuristic {
public:
    ConcurrencyHeuristic();
    explicit ConcurrencyHeuristic(int activeProcessorCount) : m_activeProcessorCount(activeProcessorCount) {}

    // The processor count, but never below 4; every computation is logged.
    int optimalConcurrency() const;

private:
    int m_activeProcessorCount;
};

// The width of one windowed run: a given width raised to at least 1, else the heuristic.
int windowWidth(std::optional<int> customConcurrency);

} // namespace QuorvantixConcurrency
