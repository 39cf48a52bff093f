/*
 * Shows a styled text as rich text and routes its activated links to the opener. The label's
 * markup carries only anchors, so each activation is looked up in the stored text, which must
 * therefore be the one on display.
 */
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"

#include "Platform/Workspace/URLOpening.h"

namespace Lumora {

StyledTextLabel::StyledTextLabel(StyledText text, std::shared_ptr<Platform::URLOpening> opener, QWidget *parent)
    : QLabel(parent), m_opener(std::move(opener))
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    // Links are opened here, through the opener's checks, never by the label itself.
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QLabel::linkActivated, this, &StyledTextLabel::openAnchor);
    setStyledText(std::move(text));
}

void StyledTextLabel::setStyledText(StyledText text)
{
    m_text = std::move(text);
    setText(m_text.html());
    setAccessibleName(m_text.plainText());
}

void StyledTextLabel::openAnchor(const QString &anchor)
{
    // An anchor the text does not know, or a null opener, makes the activation do nothing.
    if (const auto url = m_text.urlForAnchor(anchor); url && m_opener)
        m_opener->open(*url);
}

} // namespace Lumora
