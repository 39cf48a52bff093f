/*
 * Wraps a widget in a new fixed-size container through a one-cell grid without margins, so the
 * cell fills the container.
 */
#include "LumoraCoreUI/Tokens/ViewFrame.h"

#include <QGridLayout>
#include <QWidget>

namespace Lumora {

QWidget *frame(QWidget *view, const QSize &size)
{
    auto *container = new QWidget;
    container->setFixedSize(size);
    auto *layout = new QGridLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view, 0, 0, Qt::AlignCenter);
    return container;
}

} // namespace Lumora
