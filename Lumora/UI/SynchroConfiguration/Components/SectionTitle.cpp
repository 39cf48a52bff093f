/*
 * Creates the shared title-and-description container and restyles it for the top of a
 * configuration section.
 */
#include "Lumora/UI/SynchroConfiguration/Components/SectionTitle.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"

#include <QLabel>
#include <QLayout>

namespace Lumora {

namespace {
constexpr int kSectionTitleSpacing = 8;
}

LabelContainerView *makeSectionTitle(const QString &title, const QString &description, QWidget *parent)
{
    auto *view = new LabelContainerView(title, description, parent);
    view->setObjectName(QStringLiteral("sectionTitle"));
    // Spacing, fonts and colours are set on the container's own layout and labels, so they apply
    // to this instance and leave containers made elsewhere as they are.
    view->layout()->setSpacing(kSectionTitleSpacing);
    view->titleLabel()->setFont(Font::Tokens::headline());
    view->descriptionLabel()->setFont(Font::Tokens::body());
    setForeground(view->titleLabel(), ColorToken::textPrimary);
    setForeground(view->descriptionLabel(), ColorToken::textPrimary);
    return view;
}

} // namespace Lumora
