#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FileDialogFolderChooser.h"

#include <QFileDialog>

namespace Lumora {

void FileDialogFolderChooser::chooseFolder(QWidget *parent, Answer answer)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(kObjectName));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::urlSelected, dialog, [answer = std::move(answer)](const QUrl &url) {
        answer(url.isLocalFile() ? std::optional<QUrl>(url) : std::nullopt);
    });
    dialog->open();
}

} // namespace Lumora
