/*
 * Forwards the folder dialog's choice to the caller's answer, turning any URL that is not local,
 * an empty one included, into nullopt.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FileDialogFolderChooser.h"

#include "LumoraCoreUI/Widgets/Forms/FolderDialog.h"

#include <QString>

namespace Lumora {

void FileDialogFolderChooser::chooseFolder(QWidget *parent, Answer answer)
{
    openFolderDialog(parent, QString::fromLatin1(kObjectName), [answer = std::move(answer)](const QUrl &url) {
        answer(url.isLocalFile() ? std::optional<QUrl>(url) : std::nullopt);
    });
}

} // namespace Lumora
