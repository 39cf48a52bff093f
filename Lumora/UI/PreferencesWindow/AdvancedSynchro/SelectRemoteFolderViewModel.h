#pragma once

#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeItem.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AddAdvancedSynchroFlowViewModel;

// The remote folder picker's page: the drive's root row, the engine requests behind the tree
// (listing and creating folders) and the selection handed back to the flow.
class SelectRemoteFolderViewModel final : public QObject {
    Q_OBJECT

public:
    SelectRemoteFolderViewModel(UIDrive drive, AddAdvancedSynchroFlowViewModel &flow,
                                QuorvantixDI::SimpleResolvable &container, QObject *parent);

    // The drive's root: node id "1", the drive's name and an empty path.
    FileTreeItem rootItem() const;
    const std::optional<FileTreeItem> &selectedFolder() const { return m_selectedFolder; }
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    Binding<bool> isShowingGenericErrorBinding();

    // The tree's functions. Neither throws: a failed listing is reported and lists nothing, a
    // failed creation shows the alert and creates no row.
    static QCoro::Task<std::vector<FileTreeItem>> fetchSubFolders(QPointer<SelectRemoteFolderViewModel> self,
                                                                  FileTreeItem item);
    static QCoro::Task<std::optional<FileTreeItem>> createFolder(QPointer<SelectRemoteFolderViewModel> self,
                                                                 FileTreeItem parent, QString name);
    // Only a single path component may be created: no separator, no NUL, not "." or "..".
    static bool isFolderName(const QString &name);

    void setSelectedFolder(std::optional<FileTreeItem> folder);
    void confirmSelection();
    void cancel();

Q_SIGNALS:
    void changed();

private:
    void setShowingGenericError(bool value);

    UIDrive m_drive;
    QPointer<AddAdvancedSynchroFlowViewModel> m_flow;
    QuorvantixDI::SimpleResolvable &m_container;
    std::optional<FileTreeItem> m_selectedFolder;
    bool m_isShowingGenericError = false;
};

} // namespace Lumora
