#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

LabelContainerView::LabelContainerView(const QString &title, const QString &description, QWidget *parent)
    : QWidget(parent), m_title(plainLabel(title, Font::Tokens::body(), this)),
      m_description(plainLabel(description, Font::Tokens::subheadline(), this))
{
    setObjectName(QStringLiteral("LabelContainerView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_title->setObjectName(QStringLiteral("title"));
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    setForeground(m_description, ColorToken::textSecondary);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The secondary size and gap of every title-and-description container (form cells, blocks).
    column->setSpacing(AppPadding::titleToSubtitle);
    // Given more height than they need, the two stay together in its middle.
    column->addStretch(1);
    column->addWidget(m_title);
    column->addWidget(m_description);
    column->addStretch(1);
}

} // namespace Lumora
