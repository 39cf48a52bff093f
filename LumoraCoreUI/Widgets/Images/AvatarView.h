#pragma once

#include <QImage>
#include <QWidget>

namespace Lumora {

// A user's picture filling a circle, cropped rather than stretched; the caller sizes it.
class AvatarView : public QWidget {
    Q_OBJECT

public:
    AvatarView(QImage image, QWidget *parent);

    // The part of the picture shown: its centred square.
    static QRect croppedSource(QSize imageSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

} // namespace Lumora
