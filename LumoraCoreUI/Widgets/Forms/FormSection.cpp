#include "LumoraCoreUI/Widgets/Forms/FormSection.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Lumora {

FormSection::FormSection(QWidget *parent) : QWidget(parent), m_rows(new QVBoxLayout(this))
{
    m_rows->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_rows->setSpacing(kRowSpacing);
}

void FormSection::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(shape,
                     asColor(ColorToken::surfacePrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
}

} // namespace Lumora
