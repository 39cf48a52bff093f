#pragma once

#include "Lumora/UI/MainWindow/Home/HomeState.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraCoreUI/Widgets/Labels/StyledText.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

// "Hello <name>, <how the files stand>", the state's words emphasised; a placeholder while loading.
class GreetingStatusView : public RedactableLabel {
    Q_OBJECT

public:
    GreetingStatusView(const QString &name, HomeState state, const LumoraLocalizable &texts, QWidget *parent);

    void update(const QString &name, HomeState state);
    const StyledText &greeting() const { return m_greeting; }

    // The greeting with the first occurrence of label emphasised (the whole line plain when
    // the label is not found).
    static StyledText greetingText(const QString &line, const QString &label);

private:
    QString greetingLine(const QString &name, const QString &label) const;

    // A copy: it stays valid whatever becomes of the caller's.
    LumoraLocalizable m_texts;
    StyledText m_greeting;
};

} // namespace Lumora
