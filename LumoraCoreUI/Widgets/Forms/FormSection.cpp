#include "LumoraCoreUI/Widgets/Forms/FormSection.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// The rounded surface the rows sit on.
class SectionSurface : public QWidget {
public:
    explicit SectionSurface(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("sectionSurface")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), FormSection::kCornerRadius, FormSection::kCornerRadius);
        painter.fillPath(
            shape, asColor(ColorToken::surfacePrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
    }
};

} // namespace

FormSection::FormSection(QWidget *header, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRowSpacing);
    if (header) {
        header->setParent(this);
        column->addWidget(header);
    }
    auto *surface = new SectionSurface(this);
    m_rows = new QVBoxLayout(surface);
    m_rows->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_rows->setSpacing(kRowSpacing);
    column->addWidget(surface);
}

} // namespace Lumora
