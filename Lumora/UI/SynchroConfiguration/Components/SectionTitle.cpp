#include "Lumora/UI/SynchroConfiguration/Components/SectionTitle.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

SectionTitle::SectionTitle(const QString &title, const QString &description, QWidget *parent)
    : QWidget(parent), m_title(plainLabel(title, Font::Tokens::headline(), this)),
      m_description(plainLabel(description, Font::Tokens::body(), this))
{
    setObjectName(QStringLiteral("sectionTitle"));
    m_title->setObjectName(QStringLiteral("title"));
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    setForeground(m_title, ColorToken::textPrimary);
    setForeground(m_description, ColorToken::textPrimary);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    column->addWidget(m_title);
    column->addWidget(m_description);
}

} // namespace Lumora
