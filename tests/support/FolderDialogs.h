#pragma once

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>

namespace TestSupport {

// Answers an open folder dialog as a person would in Qt's own dialog: goes to the folder's parent,
// picks the folder and accepts it the way its Choose button does (QFileDialog::accept, which takes
// only a folder that exists).
inline void acceptFolder(QFileDialog &dialog, const QString &folder)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(QFileInfo(folder).absolutePath());
    dialog.selectFile(folder);
    static_cast<QDialog &>(dialog).accept();
}

} // namespace TestSupport
