/*
 * Provides the card-like sections of a form and the scroll area that stacks them. A section has
 * two nested columns: the outer one holds header, surface and footer, the inner one holds the rows
 * on the surface. A page calls addScrollingForm() once and then adds its sections to the returned
 * column.
 */
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Painting/CardPainting.h"

#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// The rounded surface the rows sit on.
class SectionSurface final : public QWidget {
public:
    explicit SectionSurface(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("surface")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintCard(painter, *this, QRectF(rect()), FormSection::kCornerRadius,
                  PaletteAppearanceProvider::appearanceOf(palette()));
    }
};

} // namespace

// Members are initialised in the order of their declaration, so the surface exists before the
// rows' layout is installed on it.
FormSection::FormSection(QWidget *parent)
    : QWidget(parent), m_column(new QVBoxLayout(this)), m_surface(new SectionSurface(this)),
      m_rows(new QVBoxLayout(m_surface))
{
    setObjectName(QStringLiteral("FormSection"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(kRowSpacing);
    m_column->addWidget(m_surface);
    m_rows->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_rows->setSpacing(kRowSpacing);
}

void FormSection::setHeader(QWidget *header)
{
    header->setParent(this);
    // Index 0 puts the header above the surface, whether or not rows or a footer were added
    // before.
    m_column->insertWidget(0, header);
}

void FormSection::addRow(QWidget *row)
{
    // The layout belongs to the surface, so the row becomes the surface's child, not the
    // section's.
    m_rows->addWidget(row);
}

void FormSection::setFooter(QWidget *footer)
{
    footer->setParent(this);
    m_column->addWidget(footer);
}

ScrollingForm::ScrollingForm(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("formScrollArea"));
    setFrameShape(QFrame::NoFrame);
    // The form follows the width of the viewport, which matters because there is no horizontal
    // scroll bar.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    m_column = new QVBoxLayout(form);
    m_column->setSpacing(kSectionSpacing);
    // The style comes before the viewport copies the form's background role below. The form's
    // layout is also in place before setWidget(), as QScrollArea requires.
    groupedFormatStyle(form, SystemPlatformFeatures());
    setWidget(form);
    // The margins around the form show its background too.
    viewport()->setBackgroundRole(form->backgroundRole());
    viewport()->setAutoFillBackground(true);
}

// The page must not have a layout yet, because Qt does not replace an existing one.
QVBoxLayout *addScrollingForm(QWidget *page)
{
    auto *scroll = new ScrollingForm(page);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);
    return scroll->column();
}

} // namespace Lumora
