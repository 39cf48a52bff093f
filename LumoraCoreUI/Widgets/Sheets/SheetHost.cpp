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
    if (asking && asking != dialog->parentWidget()) {
        // Parented to the window, the sheet would outlive the page that asked for it and whose
        // objects it serves: it goes with that page, quietly (its end is nobody's answer).
        QObject::connect(asking, &QObject::destroyed, dialog, [dialog] {
            dialog->hide();
            dialog->deleteLater();
        });
    }
}

void SheetHost::present(QDialog *dialog)
{
    // A sheet that gave itself a size keeps it; any other is sized from its content.
    if (!dialog->testAttribute(Qt::WA_Resized))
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
