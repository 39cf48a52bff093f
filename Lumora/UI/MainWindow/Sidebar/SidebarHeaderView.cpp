/*
 * Shows the application icon and, beside it, the name in a row of fixed height. The children are
 * placed by hand in resizeEvent(), so sizeHint() must add up the same icon width and gap.
 */
#include "Lumora/UI/MainWindow/Sidebar/SidebarHeaderView.h"

#include "LumoraCore/Constants/Constants.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QLabel>

#include "LumoraCoreUI/Widgets/Labels/ElidedLabel.h"

namespace Lumora {

SidebarHeaderView::SidebarHeaderView(QWidget *parent)
    : QWidget(parent), m_icon(new QLabel(this)), m_name(new ElidedLabel(Qt::ElideRight, this))
{
    m_name->setFont(Font::Tokens::title3Emphasized());
    m_name->setFullText(Constants::appName());
    setObjectName(QStringLiteral("SidebarHeaderView"));
    m_icon->setObjectName(QStringLiteral("appIcon"));
    m_icon->setPixmap(LumoraResources::lumoraAppIcon().swiftUIImage().pixmap(iconWidth, iconWidth));
    m_icon->setScaledContents(true);
    m_name->setObjectName(QStringLiteral("appName"));
    setForeground(m_name, ColorToken::textPrimary);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(iconWidth);
}

QSize SidebarHeaderView::sizeHint() const
{
    // A name 100 wide gives 32 + 8 + 100 = 140.
    return {iconWidth + nameSpacing + m_name->sizeHint().width(), iconWidth};
}

void SidebarHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_icon->setGeometry(0, 0, iconWidth, iconWidth);
    // To the trailing edge: a narrow sidebar ends the name with an ellipsis rather than at its edge.
    const int nameX = iconWidth + nameSpacing;
    const QSize name = m_name->sizeHint();
    // A name 20 high starts at y 6, in the middle of the 32; a width of 120 leaves it 80, and a
    // width under 40 leaves 0 rather than a negative size.
    m_name->setGeometry(nameX, (iconWidth - name.height()) / 2, std::max(0, width() - nameX), name.height());
}

} // namespace Lumora
