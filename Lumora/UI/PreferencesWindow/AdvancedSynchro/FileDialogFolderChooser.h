#pragma once

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FolderChooser.h"

namespace Lumora {

// The desktop's folder chooser: a file dialog over the parent, directories only, opened with
// open(). A choice that is no local folder counts as the chooser's failure.
class FileDialogFolderChooser final : public FolderChooser {
public:
    static constexpr char kObjectName[] = "folderChooser";

    void chooseFolder(QWidget *parent, Answer answer) override;
};

} // namespace Lumora
