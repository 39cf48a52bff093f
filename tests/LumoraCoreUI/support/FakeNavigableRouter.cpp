/*
 * Records every removal but skips those that would leave no level.
 */
#include "support/FakeNavigableRouter.h"

void FakeNavigableRouter::removeLast(int count)
{
    m_removals.append(count);
    if (m_depth - count >= 1)
        m_depth -= count;
}
