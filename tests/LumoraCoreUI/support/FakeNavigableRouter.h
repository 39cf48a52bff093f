#pragma once

#include "LumoraCoreUI/Widgets/Navigation/NavigableRouter.h"

#include <QList>

// A router path of `depth` levels that writes down every removal asked of it.
class FakeNavigableRouter final : public Lumora::NavigableRouter {
public:
    explicit FakeNavigableRouter(int depth) : m_depth(depth) {}

    bool hasDeepNavigated() const override { return m_depth > 1; }
    void removeLast(int count) override;

    int depth() const { return m_depth; }
    const QList<int> &removals() const { return m_removals; }

private:
    int m_depth;
    QList<int> m_removals;
};
