#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"

#include <QDialog>

namespace Lumora {

void SheetHost::configure(QDialog *dialog, QWidget *asking, SheetModality modality)
{
    // Qt::Sheet rather than a plain dialog: the window manager places it over its window.
    dialog->setParent(windowOf(asking),
                      Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setWindowModality(modality == SheetModality::application ? Qt::ApplicationModal : Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
}

void SheetHost::present(QDialog *dialog)
{
    dialog->adjustSize();
    if (const QWidget *window = dialog->parentWidget()) {
        // A long content scrolls or wraps inside the sheet rather than outgrowing its window.
        const QSize bound = window->size().expandedTo(dialog->minimumSize());
        if (!window->size().isEmpty())
            dialog->resize(dialog->size().boundedTo(bound));
    }
    // open() would turn an application-modal sheet into a window-modal one.
    if (dialog->windowModality() == Qt::ApplicationModal)
        dialog->show();
    else
        dialog->open();
}

QWidget *SheetHost::windowOf(QWidget *asking)
{
    return asking ? asking->window() : nullptr;
}

} // namespace Lumora
