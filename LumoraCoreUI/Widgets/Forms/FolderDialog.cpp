/*
 * Shows a folder dialog without blocking and hands the accepted folder to a callback.
 */
#include "LumoraCoreUI/Widgets/Forms/FolderDialog.h"

#include <QFileDialog>

namespace Lumora {

QFileDialog *openFolderDialog(QWidget *parent, const QString &objectName, std::function<void(const QUrl &)> chosen)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(objectName);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is also the connection's context, so the callback goes away with it. An accepted
    // dialog without a selection calls nothing.
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, chosen = std::move(chosen)] {
        const QList<QUrl> urls = dialog->selectedUrls();
        if (!urls.isEmpty())
            chosen(urls.constFirst());
    });
    dialog->open();
    return dialog;
}

} // namespace Lumora
