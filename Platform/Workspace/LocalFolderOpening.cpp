/*
 * Looks at what lies at a path and passes it on: an existing item that is not a folder goes to
 * reveal(), a folder or a missing path to the opener.
 */
#include "Platform/Workspace/LocalFolderOpening.h"

#include "Platform/Workspace/FileManagerRevealing.h"
#include "Platform/Workspace/URLOpening.h"

#include <QFileInfo>
#include <QUrl>

namespace Platform {

QCoro::Task<bool> openLocalFolder(QString path, std::shared_ptr<URLOpening> opener,
                                  std::shared_ptr<FileManagerRevealing> fileManager)
{
    const QFileInfo item(path);
    if (item.exists() && !item.isDir())
        co_return co_await fileManager->reveal(std::move(path));
    co_return opener->open(QUrl::fromLocalFile(path));
}

} // namespace Platform
