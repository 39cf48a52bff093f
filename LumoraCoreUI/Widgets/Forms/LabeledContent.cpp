/*
 * Lays out a settings row in which a stretching title pushes the given content to the far edge.
 */
#include "LumoraCoreUI/Widgets/Forms/LabeledContent.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Lumora {

LabeledContent::LabeledContent(const QString &titleKey, QWidget *content, QWidget *parent)
    : QWidget(parent), m_title(plainLabel(titleKey, QFont(), this)), m_content(content)
{
    setObjectName(QStringLiteral("LabeledContent"));
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setFont(font());
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    // Null content is allowed: the title then has the row to itself and content() returns null.
    if (m_content)
        row->addWidget(m_content, 0, Qt::AlignVCenter | Qt::AlignRight);
}

} // namespace Lumora
