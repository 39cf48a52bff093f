/*
 * Builds a page that holds one centred label, and takes the object name of the view it stands for.
 */
#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

PanePlaceholderView::PanePlaceholderView(const QString &viewName, const QString &title, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(viewName);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("title"));
    // Plain text keeps a title with markup characters, such as "<b>", from being rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setText(title);
    label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

} // namespace Lumora
