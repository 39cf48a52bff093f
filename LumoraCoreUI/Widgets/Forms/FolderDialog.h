#pragma once

#include <QUrl>

#include <functional>

class QFileDialog;
class QString;
class QWidget;

namespace Lumora {

// Opens the desktop's folder dialog over the parent with open(): directories only, gone once
// closed. `chosen` gets the folder once the dialog is accepted, read from the dialog then; Qt's own
// dialog, the one a desktop without a native dialog gets, never sends urlSelected. A cancelled
// dialog answers nothing.
QFileDialog *openFolderDialog(QWidget *parent, const QString &objectName, std::function<void(const QUrl &)> chosen);

} // namespace Lumora
