/*
 * Shows the home page's greeting as rich text, or as a placeholder while the state is loading.
 * Both the constructor and later changes go through update, which takes the state's words, sets
 * them in the localised line and splits that line around them for emphasis. The same styled text
 * supplies the HTML on screen and the plain text for accessibility.
 */
#include "Lumora/UI/MainWindow/Home/GreetingStatusView.h"

#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QRegularExpression>

namespace Lumora {

GreetingStatusView::GreetingStatusView(const QString &name, HomeState state, const LumoraLocalizable &texts,
                                       QWidget *parent)
    : RedactableLabel(parent), m_texts(texts)
{
    setObjectName(QStringLiteral("GreetingStatusView"));
    setFont(Font::Tokens::title2());
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    update(name, state);
}

void GreetingStatusView::update(const QString &name, HomeState state)
{
    const QString label = presentationOf(state, m_texts).greetingLabel;
    m_greeting = greetingText(greetingLine(name, label), label);
    setText(m_greeting.html());
    setAccessibleName(m_greeting.plainText());
    setRedacted(Lumora::isRedacted(state));
}

QString GreetingStatusView::greetingLine(const QString &name, const QString &label) const
{
    // A name of nothing but spaces counts as missing.
    if (!name.trimmed().isEmpty())
        return m_texts.greetingLabel(name, label);
    // Without a name the line closes up: the name's place goes with the comma and space after it.
    const QString marker(QChar::ObjectReplacementCharacter);
    // The marker is a character ordinary text doesn't contain, so the name's place can be found in
    // whatever word order a translation uses. A line "Hello X, paused", with X as the marker,
    // becomes "Hello paused".
    static const QRegularExpression namePlace(QStringLiteral("\\x{FFFC}\\s*,?\\s*"));
    return m_texts.greetingLabel(marker, label).remove(namePlace);
}

StyledText GreetingStatusView::greetingText(const QString &line, const QString &label)
{
    // An empty label is ruled out first, because indexOf would find it at 0. In "Hello Ann,
    // paused" the label "paused" is found at 11, so the first 11 characters stay plain and nothing
    // follows the emphasis.
    const qsizetype found = label.isEmpty() ? -1 : line.indexOf(label);
    if (found < 0)
        return StyledText().text(line);
    return StyledText().text(line.left(found)).emphasis(label).text(line.mid(found + label.size()));
}

} // namespace Lumora
