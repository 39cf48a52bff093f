/*
 * Draws a badge of fixed size from one text and a redacted flag. The constants in the class place
 * everything: sizeHint adds them up around the text, and iconRect and textRect divide the
 * resulting area by the same sums, so a change to one of the three must be made in the others too.
 * The setters store the value and schedule a repaint, and paintEvent draws from the stored values.
 */
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderTypeLabel.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>

namespace Lumora {

SynchroFolderTypeLabel::SynchroFolderTypeLabel(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setObjectName(QStringLiteral("folderTypeLabel"));
    setFont(Font::Tokens::bodyEmphasized());
    setAccessibleName(text);
    // Fixed both ways, so the layout gives the badge exactly its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SynchroFolderTypeLabel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    setAccessibleName(text);
    // The width depends on the text, so the layout must ask for sizeHint again. The repaint below
    // is still needed when the size comes out the same.
    updateGeometry();
    update();
}

void SynchroFolderTypeLabel::setRedacted(bool redacted)
{
    if (m_redacted == redacted)
        return;
    m_redacted = redacted;
    // Redaction changes only the drawing, not the size, so no new layout is needed.
    update();
}

QSize SynchroFolderTypeLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A text 60 wide and 18 high gives 8 + 16 + 8 + 60 + 8 = 100 by 8 + 18 + 8 = 34. The icon's
    // side sets the height only when the font is lower than 16.
    return {kPadding + kIconSide + kSpacing + metrics.horizontalAdvance(m_text) + kPadding,
            kPadding + std::max(kIconSide, metrics.height()) + kPadding};
}

QRect SynchroFolderTypeLabel::iconRect() const
{
    return {kPadding, (height() - kIconSide) / 2, kIconSide, kIconSide};
}

QRect SynchroFolderTypeLabel::textRect() const
{
    const int left = kPadding + kIconSide + kSpacing;
    // In a badge 100 wide, left is 32 and the width 100 - 32 - 8 = 60, just the text's advance in
    // sizeHint.
    return {left, 0, width() - left - kPadding, height()};
}

void SynchroFolderTypeLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()), AppRadius::radius8, AppRadius::radius8);
    painter.fillPath(plate, palette().color(QPalette::Window));

    // The colours below are resolved for the appearance of this widget's own palette, the one the
    // plate was filled from.
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
    const QIcon folder = LumoraResources::folderFilled().image();
    // The placeholders use the same rectangles as the real icon and text, so nothing moves when
    // loading ends. The early return keeps the real ones from being drawn over them.
    if (m_redacted) {
        RedactedPlaceholder::paintImage(painter, iconRect(), folder, appearance);
        RedactedPlaceholder::paintText(painter, textRect(), font(), m_text, Qt::AlignLeft | Qt::AlignVCenter, false,
                                       appearance);
        return;
    }
    // The secondary text colour: the surface token the icon was drawn in fades into the plate.
    painter.drawPixmap(iconRect(),
                       tintedPixmap(folder, iconRect().size(), asColor(ColorToken::textSecondary).resolved(appearance),
                                    devicePixelRatioF()));
    painter.setPen(asColor(ColorToken::textPrimary).resolved(appearance));
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace Lumora
