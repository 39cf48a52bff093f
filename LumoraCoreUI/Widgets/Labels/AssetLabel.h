#pragma once

#include "LumoraResources/Assets/ImageAsset.h"

#include <QWidget>

namespace Lumora {

// A label of a title and an image asset as its icon. The asset is looked up only when drawn,
// never when the label is built.
class AssetLabel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIconSide = 16;
    static constexpr int kSpacing = 6;

    AssetLabel(const QString &title, ImageAsset resource, QWidget *parent);

    const QString &title() const { return m_title; }
    const ImageAsset &resource() const { return m_resource; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    ImageAsset m_resource;
};

} // namespace Lumora
