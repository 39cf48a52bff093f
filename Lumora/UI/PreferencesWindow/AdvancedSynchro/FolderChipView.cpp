/*
 * Lays out and paints the chip, keeping its colours tied to the widget's palette. The background
 * is read from the palette at each paint, while the image is a tinted pixmap that refreshImage
 * must rebuild, once at construction and again on a palette change.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FolderChipView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace Lumora {

FolderChipView::FolderChipView(const QString &folderName, QWidget *parent)
    : QWidget(parent), m_image(new QLabel(this)), m_name(plainLabel(folderName, Font::Tokens::body(), this))
{
    setAccessibleName(folderName);
    m_image->setObjectName(QStringLiteral("folderFilled"));
    m_image->setFixedSize(kImageSide, kImageSide);
    m_name->setObjectName(QStringLiteral("folderName"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(AppPadding::padding8, AppPadding::padding8, AppPadding::padding8, AppPadding::padding8);
    row->setSpacing(4);
    row->addWidget(m_image, 0, Qt::AlignVCenter);
    row->addWidget(m_name, 0, Qt::AlignVCenter);
    // Maximum makes the size hint the upper limit, so a layout does not stretch the chip wider
    // than its image and name.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    refreshImage();
}

QString FolderChipView::folderName() const
{
    return m_name->text();
}

void FolderChipView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath chip;
    chip.addRoundedRect(QRectF(rect()), AppRadius::radius8, AppRadius::radius8);
    painter.fillPath(chip, palette().color(QPalette::Window));
}

void FolderChipView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The tint is baked into the pixmap, so without this a switch of appearance would leave the
    // old colour in place.
    if (event->type() == QEvent::PaletteChange)
        refreshImage();
}

void FolderChipView::refreshImage()
{
    const QColor tint = asColor(ColorToken::actionPrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette()));
    // The device pixel ratio goes along so the image can match the screen: at ratio 2, a side of
    // 16 covers 32 device pixels.
    m_image->setPixmap(tintedPixmap(LumoraResources::folderFilled().swiftUIImage(), QSize(kImageSide, kImageSide), tint,
                                    devicePixelRatioF()));
}

} // namespace Lumora
