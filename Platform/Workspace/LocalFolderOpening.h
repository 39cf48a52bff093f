#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Platform {

class FileManagerRevealing;
class URLOpening;

// Opens a local folder in the file manager. Anything else found there (a file, a program) is
// only shown selected in the file manager, never launched; a path that is not there goes to the
// opener, whose failure is reported as any other. Ends with whether the desktop took it.
QCoro::Task<bool> openLocalFolder(QString path, std::shared_ptr<URLOpening> opener,
                                  std::shared_ptr<FileManagerRevealing> fileManager);

} // namespace Platform
