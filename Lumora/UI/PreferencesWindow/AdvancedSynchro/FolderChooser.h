#pragma once

#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace Lumora {

// Asks the user for one local folder without blocking: the answer comes later through the
// callback, a folder's URL or none when the chooser failed. A cancelled chooser answers nothing.
class FolderChooser {
public:
    using Answer = std::function<void(std::optional<QUrl>)>;

    virtual ~FolderChooser() = default;

    virtual void chooseFolder(QWidget *parent, Answer answer) = 0;
};

} // namespace Lumora
