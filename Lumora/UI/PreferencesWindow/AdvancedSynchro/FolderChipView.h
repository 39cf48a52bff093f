#pragma once

#include <QWidget>

class QLabel;

namespace Lumora {

// A chosen folder on the add flow's main page: the filled folder image and the folder's name on
// a rounded chip of the window's background.
class FolderChipView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kImageSide = 16;

    FolderChipView(const QString &folderName, QWidget *parent);

    QString folderName() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshImage();

    QLabel *m_image;
    QLabel *m_name;
};

} // namespace Lumora
