#pragma once

#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderOutlineView.h"
#include "Platform/Async/OneShot.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <vector>

namespace LumoraTest {

// The functions a screen hands the remote folder picker, from tables: subfolders by folder id,
// and a creator that makes the folder or refuses. Records every call. While `holdLoads` or
// `holdCreations` is set, each call waits until released; whatever is still held when the host
// goes is answered then, so no load or creation outlives it (parent it to the picker).
class FakeRemoteFolderHost : public QObject {
public:
    using QObject::QObject;
    ~FakeRemoteFolderHost() override { release(); }

    static Lumora::FileTreeItem folder(const QString &name, bool enabled = true)
    {
        return Lumora::FileTreeItem(name, name, QStringLiteral("/") + name, std::nullopt, true, enabled);
    }

    Lumora::RemoteFolderOutlineView::LoadChildren loader()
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

    Lumora::RemoteFolderOutlineView::CreateFolder creator()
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

    // Lets every held call go on, in the order they came.
    void release()
    {
        for (const Platform::OneShot<> &gate : std::exchange(held, {}))
            gate.resolve();
    }

    QMap<QString, std::vector<Lumora::FileTreeItem>> children;
    bool holdLoads = false;
    bool holdCreations = false;
    bool refuseCreation = false;
    QStringList loads;
    QStringList creations;
    std::vector<Platform::OneShot<>> held;
};

} // namespace LumoraTest
