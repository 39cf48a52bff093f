#include "LumoraCoreUI/Widgets/Forms/FormSection.h"

#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// The rounded surface behind a section's rows.
class SectionSurface final : public QWidget {
public:
    explicit SectionSurface(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::radius8, AppRadius::radius8);
        painter.fillPath(path, palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawPath(path);
    }
};

} // namespace

FormSection::FormSection(QWidget *parent)
    : QWidget(parent), m_column(new QVBoxLayout(this)), m_surface(new SectionSurface(this)),
      m_rows(new QVBoxLayout(m_surface))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(AppPadding::padding8);
    m_column->addWidget(m_surface);
    m_rows->setContentsMargins(AppPadding::padding12, AppPadding::padding12, AppPadding::padding12,
                               AppPadding::padding12);
    m_rows->setSpacing(AppPadding::padding12);
    m_surface->setObjectName(QStringLiteral("surface"));
}

void FormSection::setHeader(QWidget *header)
{
    header->setParent(this);
    m_column->insertWidget(0, header);
}

void FormSection::addRow(QWidget *row)
{
    m_rows->addWidget(row);
}

void FormSection::setFooter(QWidget *footer)
{
    footer->setParent(this);
    m_column->addWidget(footer);
}

QVBoxLayout *addScrollingForm(QWidget *page)
{
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("formScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *form = new QWidget(scroll);
    form->setObjectName(QStringLiteral("form"));
    auto *column = new QVBoxLayout(form);
    column->setSpacing(AppPadding::padding16);
    groupedFormatStyle(form, SystemPlatformFeatures());
    scroll->setWidget(form);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);
    return column;
}

} // namespace Lumora
