/*
 * Sets up a frameless, vertically scrolling form and the column that its sections are added to.
 */
#include "Lumora/UI/SynchroConfiguration/Components/SynchroConfigurationScroll.h"

#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include <QVBoxLayout>

namespace Lumora {

SynchroConfigurationScroll::SynchroConfigurationScroll(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("form"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("formBody"));
    m_column = new QVBoxLayout(form);
    m_column->setSpacing(kSectionSpacing);
    groupedFormatStyle(form, SystemPlatformFeatures());
    setWidget(form);
    // The role is read after groupedFormatStyle() has run on the form, so the viewport fills its
    // own background with the same role as the styled form.
    viewport()->setBackgroundRole(form->backgroundRole());
    viewport()->setAutoFillBackground(true);
}

} // namespace Lumora
