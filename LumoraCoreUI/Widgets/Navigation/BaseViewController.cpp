/*
 * Gives a new plain widget an explicit size of zero.
 */
#include "LumoraCoreUI/Widgets/Navigation/BaseViewController.h"

namespace Lumora {

BaseViewController::BaseViewController(QWidget *parent) : QWidget(parent)
{
    resize(0, 0);
}

} // namespace Lumora
