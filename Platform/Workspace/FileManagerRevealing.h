#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Platform {

// Shows a local file or folder selected in the desktop's file manager. Ends true when a file
// manager or the folder's opener took it; a path that does not exist is refused. GUI thread only.
class FileManagerRevealing {
public:
    virtual ~FileManagerRevealing() = default;

    virtual QCoro::Task<bool> reveal(QString path) = 0;
};

} // namespace Platform

QX_DI_TYPE_NAME(Platform::FileManagerRevealing, "FileManagerRevealing");
