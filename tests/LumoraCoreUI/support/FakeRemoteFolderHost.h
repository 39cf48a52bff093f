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

    static Lumora::FileTreeItem folder(const QString &name, bool enabled = true);

    Lumora::RemoteFolderOutlineView::LoadChildren loader();

    Lumora::RemoteFolderOutlineView::CreateFolder creator();

    // Lets every held call go on, in the order they came.
    void release();

    QMap<QString, std::vector<Lumora::FileTreeItem>> children;
    bool holdLoads = false;
    bool holdCreations = false;
    bool refuseCreation = false;
    QStringList loads;
    QStringList creations;
    std::vector<Platform::OneShot<>> held;
};

} // namespace LumoraTest
