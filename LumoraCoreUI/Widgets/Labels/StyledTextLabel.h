#pragma once

#include "LumoraCoreUI/Widgets/Labels/StyledText.h"

#include <QLabel>

#include <memory>

namespace Platform {
class URLOpening;
}

namespace Lumora {

// Shows a styled text; its links take the keyboard focus in turn (Tab, then Return or Space)
// as well as clicks, and open through the URL opener.
class StyledTextLabel : public QLabel {
    Q_OBJECT

public:
    StyledTextLabel(StyledText text, std::shared_ptr<Platform::URLOpening> opener, QWidget *parent);

    const StyledText &styledText() const { return m_text; }
    void setStyledText(StyledText text);

private:
    void openAnchor(const QString &anchor);

    StyledText m_text;
    std::shared_ptr<Platform::URLOpening> m_opener;
};

} // namespace Lumora
