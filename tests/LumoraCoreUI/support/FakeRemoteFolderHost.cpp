/*
 * Builds the load and create functions a folder picker calls. Both log the call, settle the
 * answer, then may wait at a gate in one shared list. After the wait they touch only locals, which
 * lets the destructor release them.
 */
#include "support/FakeRemoteFolderHost.h"

namespace LumoraTest {

Lumora::FileTreeItem FakeRemoteFolderHost::folder(const QString &name, bool enabled)
{
    // The name doubles as the id, so folder("A") finds its subfolders under children["A"].
    return Lumora::FileTreeItem(name, name, QStringLiteral("/") + name, std::nullopt, true, enabled);
}

Lumora::RemoteFolderOutlineView::LoadChildren FakeRemoteFolderHost::loader()
{
    return [this](Lumora::FileTreeItem item) -> QCoro::Task<std::vector<Lumora::FileTreeItem>> {
        loads.append(item.id());
        // Taken now: a held load may be answered while the host is being destroyed.
        std::vector<Lumora::FileTreeItem> answer = children.value(item.id());
        if (holdLoads) {
            const Platform::OneShot<> gate;
            held.push_back(gate);
            co_await gate;
        }
        co_return answer;
    };
}

Lumora::RemoteFolderOutlineView::CreateFolder FakeRemoteFolderHost::creator()
{
    return [this](Lumora::FileTreeItem parent, QString name) -> QCoro::Task<std::optional<Lumora::FileTreeItem>> {
        creations.append(parent.id() + QStringLiteral("/") + name);
        std::optional<Lumora::FileTreeItem> answer;
        if (!refuseCreation)
            answer = folder(name);
        if (holdCreations) {
            const Platform::OneShot<> gate;
            held.push_back(gate);
            co_await gate;
        }
        co_return answer;
    };
}

void FakeRemoteFolderHost::release()
{
    // The list is emptied first, so a call held while these resume waits for the next release.
    for (const Platform::OneShot<> &gate : std::exchange(held, {}))
        gate.resolve();
}

} // namespace LumoraTest
