#pragma once

#include "Lumora/Routers/Path.h"
#include "LumoraCoreUI/Widgets/Navigation/NavigableRouter.h"
#include "Platform/Reactive/Published.h"
#include "QuorvantixDI/TypeName.h"

#include <optional>
#include <unordered_map>

namespace Lumora {

// The navigation of one split-view window: the current tab with its stack of pages, and the last
// stack seen on every tab that was navigated, so that coming back to a tab shows it as it was.
// Every change replaces the whole path, so each operation publishes at most one new path. One
// instance per window for the whole process; used on the GUI thread only.
template <RouterTab Tab>
class ViewRouter final : public NavigableRouter {
public:
    using Detail = RouterDetailOf<Tab>;

    explicit ViewRouter(Tab defaultTab) : m_defaultTab(defaultTab), m_currentPath(rootPathOf(defaultTab))
    {
        m_pathCache.insert_or_assign(defaultTab, m_currentPath.value());
    }
    ViewRouter(const ViewRouter &) = delete;
    ViewRouter &operator=(const ViewRouter &) = delete;

    Tab defaultTab() const { return m_defaultTab; }

    const Path<Tab> &currentPath() const { return m_currentPath.value(); }
    // Subscribers see the new path before it is stored: currentPath() still gives the old one.
    void setCurrentPath(Path<Tab> path) { m_currentPath = std::move(path); }
    // The current path at once, then every path set.
    Platform::Publisher<Path<Tab>> currentPathPublisher() const { return m_currentPath.publisher(); }

    // The path remembered for the tab, if it has been navigated.
    std::optional<Path<Tab>> cachedPath(Tab tab) const
    {
        const auto found = m_pathCache.find(tab);
        return found == m_pathCache.end() ? std::nullopt : std::optional<Path<Tab>>(found->second);
    }
    std::size_t cachedTabCount() const { return m_pathCache.size(); }

    // Shows the tab as it was last left, or at its root page. Remembers nothing: a tab shown at
    // its root enters the cache only once something is pushed or popped on it.
    void setCurrentTab(Tab tab)
    {
        if (auto cached = cachedPath(tab))
            setCurrentPath(std::move(*cached));
        else
            setCurrentPath(rootPathOf(tab));
    }

    // Keeps a deeper stack that already starts on the tab's root page. The first page decides,
    // not the current tab.
    void setCurrentTabIfNecessary(Tab tab)
    {
        const auto &details = currentPath().details;
        const auto root = RouterTabTraits<Tab>::rootPath(tab);
        if (!details.isEmpty() && !root.isEmpty() && details.first() == root.first())
            return;
        setCurrentTab(tab);
    }

    void append(Detail detail)
    {
        auto details = currentPath().details;
        details.append(std::move(detail));
        navigateTo(Path<Tab>(currentPath().mainTab, std::move(details)));
    }

    // The root page is never removed: a count that would leave no page changes nothing.
    void removeLast(int count) override
    {
        const auto &details = currentPath().details;
        if (count < 0 || count >= details.size())
            return;
        navigateTo(Path<Tab>(currentPath().mainTab, details.first(details.size() - count)));
    }

    bool hasDeepNavigated() const override { return currentPath().details.size() >= 2; }

    // Back to the default tab's root page; every other tab's stack is forgotten.
    void resetToDefaultState()
    {
        auto path = rootPathOf(m_defaultTab);
        setCurrentPath(path);
        m_pathCache.clear();
        m_pathCache.insert_or_assign(m_defaultTab, std::move(path));
    }

private:
    static Path<Tab> rootPathOf(Tab tab) { return Path<Tab>(tab, RouterTabTraits<Tab>::rootPath(tab)); }

    void navigateTo(Path<Tab> path)
    {
        setCurrentPath(path);
        m_pathCache.insert_or_assign(path.mainTab, std::move(path));
    }

    Tab m_defaultTab;
    Platform::Published<Path<Tab>> m_currentPath;
    std::unordered_map<Tab, Path<Tab>> m_pathCache;
};

} // namespace Lumora

QX_DI_TEMPLATE_TYPE_NAME(Lumora::ViewRouter, "ViewRouter");
