#include "Lumora/UI/MainWindow/Sidebar/SidebarHeaderView.h"

#include "LumoraCore/Constants/Constants.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Lumora {

SidebarHeaderView::SidebarHeaderView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SidebarHeaderView"));
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("appIcon"));
    icon->setPixmap(LumoraResources::lumoraAppIcon().swiftUIImage().pixmap(iconWidth, iconWidth));
    auto *name = new QLabel(this);
    name->setObjectName(QStringLiteral("appName"));
    name->setTextFormat(Qt::PlainText);
    name->setText(Constants::appName());
    name->setFont(Font::Tokens::title3Emphasized());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(icon);
    layout->addWidget(name, 1);
}

} // namespace Lumora
