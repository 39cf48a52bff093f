/*
 * Settles how many children a windowed run may keep in flight, from the caller's number or from
 * the machine's ideal thread count.
 */
#include "LumoraCore/QuorvantixConcurrency/Internal/ConcurrencyHeuristic.h"

#include <QThread>

#include <algorithm>

namespace QuorvantixConcurrency {

Q_LOGGING_CATEGORY(concurrencyLog, "QuorvantixConcurrency")

namespace {
constexpr int kMinimumParallelism = 4;
}

ConcurrencyHeuristic::ConcurrencyHeuristic() : m_activeProcessorCount(QThread::idealThreadCount())
{
}

int ConcurrencyHeuristic::optimalConcurrency() const
{
    // 2 processors give 4, 8 give 8.
    const int width = std::max(m_activeProcessorCount, kMinimumParallelism);
    qCInfo(concurrencyLog, kParallelismLogFormat, long(width));
    return width;
}

int windowWidth(std::optional<int> customConcurrency)
{
    // Skips the heuristic and its log line. 0 or -3 becomes 1, since a window of 0 would start
    // nothing and end the run at once.
    if (customConcurrency)
        return std::max(*customConcurrency, 1);
    return ConcurrencyHeuristic().optimalConcurrency();
}

} // namespace QuorvantixConcurrency
