/*
 * Makes a blank widget whose width rule, fixed or expanding, is what separates the toolbar's
 * items.
 */
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarSpaceItem.h"

#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemIdentifier.h"

#include <QWidget>

namespace Lumora {

ToolbarSpaceItem::ToolbarSpaceItem(Kind kind, QObject *parent) : QWidgetAction(parent), m_kind(kind)
{
    const QString identifier =
        kind == Kind::fixed ? ToolbarItemIdentifier::space() : ToolbarItemIdentifier::flexibleSpace();
    setObjectName(identifier);
    auto *spacer = new QWidget;
    spacer->setObjectName(identifier);
    if (kind == Kind::fixed)
        spacer->setFixedWidth(fixedWidth);
    else
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The action takes ownership of the spacer, which is why it is created without a parent and
    // not deleted here.
    setDefaultWidget(spacer);
}

} // namespace Lumora
